/*
 * Turns a site file into objects for the import and finds objects suspiciously far from the grid.
 * The name, or failing that the first bytes, decides the format; the file then goes to the host's
 * own CSV or GeoJSON reader, or through GDAL, whose GeoJSON output enters that same GeoJSON
 * reader. A refusal travels inside the imported result, while remarks for the modeller go into the
 * notes beside it. The distance check is a separate step that works on finished objects and
 * returns lines of text.
 */
#include "host/gis/site_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/core/project_file.h"
#include "host/geometry/grid_placement.h"
#include "host/gis/vector_source.h"
#include "host/model/text_lines.h"
#include "platform/system/quoting.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

using qev::Refused;

// A site file is read whole; one larger than this is no site a grid could hold.
constexpr std::size_t kMaxSiteFileBytes = std::size_t{256} << 20;

// Other is the route through GDAL, not an error; GeoJson may take that route too, depending on the
// request.
enum class SiteFormat { Csv, GeoJson, Other };

std::string LowerExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("/\\");
  // A dot before the last separator belongs to a folder, so "data.v2/wells" has no extension.
  std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                              ? ""
                              : path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// By the name, else by the first bytes: "{" is GeoJSON, a first cell "x" is
// CSV (as a points file of any name always was); anything else is for GDAL,
// which knows its formats by their content.
SiteFormat FormatOf(const std::string& path, const std::string& head) {
  const std::string extension = LowerExtension(path);
  if (extension == "csv") return SiteFormat::Csv;
  if (extension == "json" || extension == "geojson") return SiteFormat::GeoJson;
  std::string_view text = head;
  // A UTF-8 byte order mark would otherwise stand before the "{" or the "x" and defeat both tests.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '{') return SiteFormat::GeoJson;
  // The cell ends at a comma or line end, or is the whole head when there is neither. A quoted "x"
  // is unwrapped next, so x,y and "x","y" both count as CSV.
  std::string_view cell = Trim(text.substr(0, text.find_first_of(",\r\n")));
  if (cell.size() == 3 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, 1);
  return EqualsNoCase(cell, "x") ? SiteFormat::Csv : SiteFormat::Other;
}

// Returns at most 512 bytes, cut to what was read. A file that cannot be opened gives an empty
// head, which leaves the format to the extension or else to GDAL.
std::string Head(const std::string& path) {
  std::string head(512, '\0');
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
  } else {
    head.clear();
  }
  return head;
}

// The name a GeoJSON file's "crs" member gives, empty without one.
std::string StatedGeoJsonReference(const std::string& text) {
  // This cheap search spares most files a second full parse. A hit may be a property of some
  // feature, so the parsed document still has to have the member at its top level.
  if (text.find("\"crs\"") == std::string::npos) return {};
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object() || !document.contains("crs")) return {};
  const nlohmann::json name = document["crs"].value("properties", nlohmann::json::object());
  // A "crs" whose properties hold no text name still counts as stated, so the caller gets a phrase
  // for its note instead of an empty string.
  return name.is_object() && name.value("name", nlohmann::json()).is_string()
             ? name["name"].get<std::string>()
             : "a reference of its own";
}

}  // namespace

SiteFileRead ReadSiteFile(const HostLayer& layer, const SiteFileRequest& request) {
  SiteFileRead read;
  const SiteFormat format = FormatOf(request.path, Head(request.path));
  const bool projectHasReference = !request.projectReference.empty();
  // GeoJSON stays with the host's reader only if nothing calls for GDAL: no project reference, no
  // --crs and no --layer. CSV stays there regardless, which is why the two options are refused for
  // it below instead of being dropped silently.
  const bool native =
      format == SiteFormat::Csv || (format == SiteFormat::GeoJson && !projectHasReference &&
                                    request.sourceReference.empty() && request.sourceLayer.empty());
  if (native) {
    if (format == SiteFormat::Csv && !request.sourceLayer.empty())
      return read.imported = Refused("a CSV file has no layers to choose (--layer)"), read;
    if (format == SiteFormat::Csv && !request.sourceReference.empty())
      return read.imported = Refused(
                 "a CSV file is taken in the project's reference (--crs is for GIS "
                 "formats; convert it first, or import it as GeoJSON)"),
             read;
    const qev::Result<std::string> text = LoadFile(request.path, kMaxSiteFileBytes);
    if (!text.ok()) return read.imported = Refused(text.error), read;
    if (format == SiteFormat::Csv) {
      read.imported = ImportCsv(layer, text.value);
      if (projectHasReference)
        read.notes.push_back(
            "a CSV file states no coordinate reference; its coordinates are taken as the "
            "project's");
      return read;
    }
    read.imported = ImportGeoJson(layer, text.value);
    // This point is reached only in a project without a reference, so there is nothing to
    // reproject to, and the stated name can just be reported.
    if (const std::string stated = StatedGeoJsonReference(text.value); !stated.empty())
      read.notes.push_back("it is in " + qev::QuotedPlain(stated) +
                           ", but the project has no coordinate reference (set one with crs): "
                           "its coordinates are taken as they stand");
    return read;
  }
  // The size limit that LoadFile applies to a native file applies here to the converted layer.
  const VectorSourceRead source =
      ReadVectorSource({request.path, request.sourceLayer, request.projectReference,
                        request.sourceReference, kMaxSiteFileBytes});
  if (!source.ok()) return read.imported = Refused(source.error), read;
  read.notes = source.notes;
  read.imported = ImportGeoJson(layer, source.geojson);
  return read;
}

std::vector<std::string> FarOutsideGrid(const Grid& grid, const std::vector<SiteObject>& objects,
                                        std::size_t firstNumber, std::size_t most) {
  std::vector<std::string> lines;
  if (grid.NumRows() == 0 || grid.NumColumns() == 0) return lines;
  const auto& xs = grid.columnPositions();
  const auto& ys = grid.rowPositions();
  // Positions may rise or fall along the axis, so the ends are sorted first.
  const double gx0 = std::min(xs.front(), xs.back()), gx1 = std::max(xs.front(), xs.back());
  const double gy0 = std::min(ys.front(), ys.back()), gy1 = std::max(ys.front(), ys.back());
  // The threshold scales with the model: a grid of 1000 by 400 reports objects more than 1000
  // away.
  const double far = std::max(gx1 - gx0, gy1 - gy0);
  std::size_t count = 0;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SiteObject& object = objects[i];
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const Vertex& world : object.vertices) {
      // In grid coordinates a turned grid is an upright box, so the distance reduces to one
      // between two boxes.
      const Vertex v = WorldToGrid(grid, world);
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    // At most one of the two gaps is positive, and overlap gives 0. For a grid from 0 to 1000 and
    // an object from 2500 to 2600, the terms are 0, -2600 and 1500, so dx is 1500.
    const double dx = std::max({0.0, gx0 - x1, x0 - gx1});
    const double dy = std::max({0.0, gy0 - y1, y0 - gy1});
    const double distance = std::hypot(dx, dy);
    // Written as a negation so that a distance that is not a number is passed over as well.
    if (!(distance > far)) continue;
    // Counting goes on past the limit because the closing line needs the total: 13 objects with a
    // limit of 10 end in "and 3 more".
    if (++count > most) continue;
    std::string line = "object " + std::to_string(firstNumber + i);
    if (!object.label.empty()) line += " " + qev::QuotedPlain(object.label);
    // The position shown is the first vertex in world coordinates, which the modeller can compare
    // with the source, while the distance was measured in the grid's own frame.
    line += " lies far outside the grid, " + qev::RealText(distance, 6) + " from its edge (at x " +
            qev::RealText(object.vertices[0].x, 6) + ", y " +
            qev::RealText(object.vertices[0].y, 6) + "); is it in another coordinate reference?";
    lines.push_back(line);
  }
  if (count > most)
    lines.push_back("and " + std::to_string(count - most) + " more objects far outside the grid");
  return lines;
}

}  // namespace qevhost
