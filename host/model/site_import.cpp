/*
 * Reads GeoJSON or CSV text into SiteObjects whose values are keyed by the layer's parameter
 * handles. Both importers resolve names through one ValueNames, which also fills the list of
 * ignored names, then check the values and put them in the layer's order. On the GeoJSON path,
 * Feature has Geometry build the bare parts, then gives each part the values and label. The
 * helpers return an empty string for success or else the reason, and the importers put the feature
 * or line number in front. The first problem ends the import with Refused in place of the objects
 * gathered so far.
 */
#include "host/model/site_import.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "host/model/csv_records.h"
#include "host/model/layer_model.h"
#include "host/model/text_lines.h"
#include "platform/system/quoting.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

using qev::Refused;

using nlohmann::json;

// Gathers the values a feature or line gives and the names it ignores.
class ValueNames {
 public:
  // Keeps references only, so the layer and the result must outlive this object.
  ValueNames(const HostLayer& layer, ImportedObjects& out) : layer_(layer), out_(out) {}

  // Negative, to stay apart from 0, which Parameter returns for an ignored name.
  static constexpr int32_t kLabel = -1;

  // The parameter a name stands for; kLabel for "name" or "label" (in any
  // case) when no parameter has it; 0, noted as ignored, for any other name.
  // A parameter's name matches in any case; exactly first.
  int32_t Parameter(const std::string& name) {
    // The exact match comes first so that, of two parameters differing only in case, the one
    // spelled like the name wins. Both passes accept only parameters of kind Layer.
    const int32_t handle = layer_.ParameterHandle(name);
    const qevhost::Parameter* p = layer_.ParameterOf(handle);
    if (p != nullptr && p->kind == ParameterKind::Layer) return handle;
    // GIS formats often change the case of field names (a shapefile's are short, upper case).
    for (const int32_t other : layer_.parameterHandles())
      if (const qevhost::Parameter* q = layer_.ParameterOf(other);
          q != nullptr && q->kind == ParameterKind::Layer && EqualsNoCase(q->name, name))
        return other;
    // Tested after the parameters, so a layer parameter called "Name" receives the value and the
    // label does not.
    if (EqualsNoCase(name, "name") || EqualsNoCase(name, "label")) return kLabel;
    // insert reports whether the name is new, so a property found on every feature is listed once,
    // in order of first appearance.
    if (ignored_.insert(name).second) out_.ignored.push_back(name);
    return 0;
  }
  // The handle must be one that Parameter returned as a parameter: kLabel and 0 have no parameter
  // to dereference.
  std::string Problem(int32_t parameter, const std::string& value) const {
    return ValueProblem(*layer_.ParameterOf(parameter), value);
  }
  // In the layer's order of parameters, as the layer lists them.
  void Order(std::vector<ObjectValue>& values) const {
    // Sorts by position in the handle list, not by handle number. With handles listed as 7, 3, 9,
    // values given for 9 and 7 have slots 2 and 0 and come out as 7, 9.
    const auto& order = layer_.parameterHandles();
    auto slot = [&](int32_t h) { return std::find(order.begin(), order.end(), h) - order.begin(); };
    std::stable_sort(values.begin(), values.end(), [&](const ObjectValue& a, const ObjectValue& b) {
      return slot(a.parameter) < slot(b.parameter);
    });
  }

 private:
  const HostLayer& layer_;
  ImportedObjects& out_;
  std::unordered_set<std::string> ignored_;  // out_.ignored, for finding a name once
};

// A JSON property as a value text, or why it cannot be one.
bool PropertyText(const json& value, std::string& text) {
  // A null property is kept as an explicit missing value, unlike an empty CSV cell, which sets
  // nothing.
  if (value.is_null()) return text = std::string(kMissingValue), true;
  if (value.is_boolean()) return text = value.get<bool>() ? "1" : "0", true;
  // Whole numbers keep every digit in either sign; those beyond 64 bits
  // already come as reals, printed to the bits they were read to.
  if (value.is_number_unsigned()) return text = std::to_string(value.get<uint64_t>()), true;
  // The library calls unsigned numbers integers too, so the unsigned test has to come first:
  // 18446744073709551615 read as int64_t would print as -1.
  if (value.is_number_integer()) return text = std::to_string(value.get<int64_t>()), true;
  // is_number is true for integers as well, so this line is right for reals only after the two
  // tests above. 17 significant digits are enough to read the same double back.
  if (value.is_number()) return text = qev::RealText(value.get<double>(), 17), true;
  if (value.is_string()) return text = NormalisedValue(value.get<std::string>()), true;
  // Arrays and objects end here, as they have no single value text.
  return false;
}

bool Position(const json& p, Vertex& v) {
  // Further entries, such as a height, are accepted and dropped: [3, 4, 120] becomes (3, 4).
  if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return false;
  v = {p[0].get<double>(), p[1].get<double>()};
  return true;
}

// A list of positions; a closed ring loses its repeated last position.
std::string Positions(const json& list, bool ring, std::vector<Vertex>& out) {
  if (!list.is_array()) return "expected a list of positions";
  for (const json& p : list) {
    Vertex v;
    if (!Position(p, v)) return "expected a position [x, y]";
    out.push_back(v);
  }
  // A polygon's outline is closed implicitly here, and ShapeProblem refuses a repeated vertex. The
  // ring (0,0), (4,0), (0,3), (0,0) is stored as its first three positions.
  if (ring && out.size() > 1 && out.front() == out.back()) out.pop_back();
  return {};
}

std::string Polygon(const json& rings, std::vector<SiteObject>& parts) {
  if (!rings.is_array() || rings.empty()) return "expected a polygon's list of rings";
  if (rings.size() > 1)
    return "a polygon with holes is not taken (it has " + std::to_string(rings.size() - 1) +
           " inner rings)";
  SiteObject object{ObjectKind::Polygon, {}, {}, {}};
  // The first ring is the outer one; any inner ring has already been refused above.
  if (std::string problem = Positions(rings[0], true, object.vertices); !problem.empty())
    return problem;
  parts.push_back(std::move(object));
  return {};
}

// The objects of one geometry, without values.
std::string Geometry(const json& g, std::vector<SiteObject>& parts) {
  if (!g.is_object() || !g.contains("type") || !g["type"].is_string())
    return "expected a geometry with a type";
  const std::string type = g["type"].get<std::string>();
  // A GeometryCollection carries "geometries" instead, so it is refused here and not at the list
  // of types below.
  if (!g.contains("coordinates")) return "the " + type + " has no coordinates";
  const json& c = g["coordinates"];
  // Runs one of the single-part readers over the items of a multi-part geometry and stops at the
  // first problem. Parts read before it stay in the list, but Feature then returns without using
  // them.
  auto each = [&](auto part) -> std::string {
    if (!c.is_array()) return "expected a list of " + type + " parts";
    for (const json& item : c)
      if (std::string problem = part(item); !problem.empty()) return problem;
    return {};
  };
  auto point = [&](const json& p) -> std::string {
    // The one default vertex gives Position a place to write to.
    SiteObject object{ObjectKind::Point, {Vertex{}}, {}, {}};
    if (!Position(p, object.vertices[0])) return "expected a position [x, y]";
    parts.push_back(std::move(object));
    return {};
  };
  auto line = [&](const json& p) -> std::string {
    SiteObject object{ObjectKind::Line, {}, {}, {}};
    if (std::string problem = Positions(p, false, object.vertices); !problem.empty())
      return problem;
    parts.push_back(std::move(object));
    return {};
  };
  auto polygon = [&](const json& p) { return Polygon(p, parts); };
  // A Multi type nests its coordinates one level deeper than the single type, so the same reader
  // serves both: directly on the coordinates, or through each on every item.
  if (type == "Point") return point(c);
  if (type == "MultiPoint") return each(point);
  if (type == "LineString") return line(c);
  if (type == "MultiLineString") return each(line);
  if (type == "Polygon") return polygon(c);
  if (type == "MultiPolygon") return each(polygon);
  return "a " + type +
         " geometry is not taken (Point, MultiPoint, LineString, "
         "MultiLineString, Polygon or MultiPolygon)";
}

std::string Feature(const json& feature, ValueNames& names, std::vector<SiteObject>& objects) {
  if (!feature.is_object() || feature.value("type", json()) != "Feature")
    return "expected an object of type \"Feature\"";
  // GeoJSON allows a null geometry, but an object without a shape cannot be drawn, so it is
  // refused.
  if (!feature.contains("geometry") || feature["geometry"].is_null()) return "it has no geometry";
  std::vector<SiteObject> parts;
  if (std::string problem = Geometry(feature["geometry"], parts); !problem.empty()) return problem;
  std::vector<ObjectValue> values;
  std::string label;
  if (feature.contains("properties") && !feature["properties"].is_null()) {
    const json& properties = feature["properties"];
    if (!properties.is_object()) return "its properties are not an object";
    // The library's default object iterates in key order, not file order. If both "label" and
    // "name" give a label, "name" comes later and wins.
    for (const auto& [name, value] : properties.items()) {
      const int32_t parameter = names.Parameter(name);
      if (parameter == 0) continue;
      std::string text;
      if (parameter == ValueNames::kLabel) {
        // A null would turn into the missing-value text and be shown as a label, so it is skipped.
        // An array or object leaves the label as it was.
        if (!value.is_null() && PropertyText(value, label)) {
          if (std::string problem = LabelProblem(label); !problem.empty()) return problem;
        }
        continue;
      }
      if (!PropertyText(value, text))
        return "property " + qev::QuotedPlain(name) + " is not a number";
      if (std::string problem = names.Problem(parameter, text); !problem.empty()) return problem;
      values.push_back({parameter, text});
    }
  }
  names.Order(values);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Copied, not moved, since every part of a multi-part feature gets the same values and label.
    parts[i].values = values;
    parts[i].label = label;
    // The part number is added only when there are several: "part 2: ..." for the second polygon
    // of a MultiPolygon.
    if (std::string problem = ShapeProblem(parts[i].kind, parts[i].vertices); !problem.empty())
      return parts.size() > 1 ? "part " + std::to_string(i + 1) + ": " + problem : problem;
    objects.push_back(std::move(parts[i]));
  }
  return {};
}

bool Coordinate(const std::string& text, double& v) {
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  // The end check refuses trailing text such as "12m". strtod also accepts "inf" and "nan", which
  // isfinite turns away.
  return !text.empty() && *end == '\0' && errno != ERANGE && std::isfinite(v);
}

}  // namespace

ImportedObjects ImportGeoJson(const HostLayer& layer, std::string_view text) {
  json document;
  try {
    document = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    std::string what = e.what();
    // The library starts its messages with a tag such as "[json.exception.parse_error.101] "; only
    // the text after it is kept.
    if (const auto close = what.find("] ");
        what.rfind("[json", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    return Refused("not JSON: " + what);
  }
  // is_object must be tested first, because value() throws on anything but an object and this is
  // outside the try block.
  if (!document.is_object() || document.value("type", json()) != "FeatureCollection" ||
      !document.contains("features") || !document["features"].is_array())
    return Refused("expected a GeoJSON FeatureCollection with a list of features");
  ImportedObjects out;
  ValueNames names(layer, out);
  std::size_t number = 0;
  for (const json& feature : document["features"]) {
    ++number;
    if (std::string problem = Feature(feature, names, out.objects); !problem.empty())
      return Refused("feature " + std::to_string(number) + ": " + problem);
  }
  return out;
}

ImportedObjects ImportCsv(const HostLayer& layer, std::string_view text) {
  ImportedObjects out;
  ValueNames names(layer, out);
  std::vector<int32_t> columns;  // parameter per column, 0 for x, y and ignored ones
  bool header = false;
  CsvTable table = ReadCsv(text);
  if (!table.ok()) return Refused(table.error);
  for (const CsvRecord& record : table.value) {
    const std::string at = "line " + std::to_string(record.line) + ": ";
    const std::vector<std::string>& cells = record.fields;
    if (!header) {
      header = true;
      if (cells.size() < 2 || !EqualsNoCase(cells[0], "x") || !EqualsNoCase(cells[1], "y"))
        return Refused(at + "expected a header \"x,y,PARAM,...\"");
      // Slots for x and y, so that columns and cells share one index. The header "x,y,K,name"
      // gives 0, 0, the handle of K and kLabel, provided that K is a layer parameter and no
      // parameter is called "name".
      columns.assign(2, 0);
      for (std::size_t c = 2; c < cells.size(); ++c) columns.push_back(names.Parameter(cells[c]));
      continue;
    }
    // Every row must be as wide as the header, ignored columns included; this also keeps
    // columns[c] in range below.
    if (cells.size() != columns.size())
      return Refused(at + "expected " + std::to_string(columns.size()) + " cells, found " +
                     std::to_string(cells.size()));
    SiteObject object{ObjectKind::Point, {Vertex{}}, {}, {}};
    if (!Coordinate(cells[0], object.vertices[0].x))
      return Refused(at + "x " + qev::QuotedPlain(cells[0]) + " is not a finite number");
    if (!Coordinate(cells[1], object.vertices[0].y))
      return Refused(at + "y " + qev::QuotedPlain(cells[1]) + " is not a finite number");
    for (std::size_t c = 2; c < cells.size(); ++c) {
      // Empty cells are skipped before any check, so the object has no entry for that parameter
      // and takes the layer's own value.
      if (columns[c] == 0 || cells[c].empty()) continue;
      if (columns[c] == ValueNames::kLabel) {
        object.label = cells[c];
        continue;
      }
      std::string value = NormalisedValue(cells[c]);
      if (std::string problem = names.Problem(columns[c], value); !problem.empty())
        return Refused(at + problem);
      object.values.push_back({columns[c], std::move(value)});
    }
    names.Order(object.values);
    out.objects.push_back(std::move(object));
  }
  // Reached with no record at all; a header without rows is accepted and gives no objects.
  if (!header) return Refused("line 1: expected a header \"x,y,PARAM,...\"");
  return out;
}

}  // namespace qevhost
