// Site data: objects on information and domain layers, layer values,
// imports from GeoJSON and CSV, and the map of the model.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "host/charts/model_map.h"
#include "host/charts/svg_writer.h"
#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/gis/site_file.h"
#include "host/model/object_arguments.h"
#include "host/model/printable_text.h"
#include "host/model/site_import.h"
#include "host/session/arguments.h"
#include "host/session/name_lookup.h"
#include "host/session/session.h"
#include "platform/system/atomic_save.h"
#include "platform/system/quoting.h"
#include "platform/system/real_text.h"
#include "platform/toolkit/nearest_names.h"

namespace qevhost {
namespace {

// Reports a bad number itself, so callers just return. "0" is below the range, and "2.5" fails
// because its truncated value is 2. The upper limit keeps the cast to an integer well defined.
// Whether the layer has such an object is not checked here.
std::optional<std::size_t> ObjectNumber(Session& s, const std::string& text) {
  const auto n = FiniteNumber(text);
  if (!n || *n < 1 || *n != std::trunc(*n) || *n > 1e9) {
    s.Fail("an object number is a whole number from 1, not " + qev::QuotedPlain(text));
    return std::nullopt;
  }
  return static_cast<std::size_t>(*n);
}

void Object(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindObjectLayer(s, args[0]);
  if (layer == nullptr) return;
  // Parameter names as typed, matched without case; an unknown one is
  // said with the nearest names.
  std::vector<std::string> words(args.begin() + 1, args.end());
  // Only words with '=' are names with values; the kind and the coordinates pass unchanged. All
  // names are settled before anything is added, so a wrong one leaves the layer as it was.
  for (std::string& word : words) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = word.substr(0, equals);
    if (name == "label" || layer->ParameterHandle(name) != 0) continue;
    const int32_t parameter = FindNamedParameter(s, *layer, name);
    if (parameter == 0) return;
    // Puts the layer's own spelling in place of the typed one and keeps the rest: for a parameter
    // "Kx", the word "kx=5" has equals 2 and becomes "Kx=5".
    word = layer->ParameterOf(parameter)->name + word.substr(equals);
  }
  qev::Result<SiteObject> read = ObjectFromArguments(*layer, words);
  if (!read.ok()) return s.Fail(read.error);
  SiteObject& object = read.value;
  // The layer pointer is const; changes go through the layer model by handle, here and in the
  // commands below.
  const Outcome added = s.host().layers().AddObjects(layer->handle(), {std::move(object)});
  if (!added.ok()) {
    constexpr std::string_view kFirst = "object 1: ";
    // The model's errors count objects within the list it was given. This list holds one, so
    // "object 1: " would read like the number of an object on the layer and is cut off. An error
    // shorter than the prefix simply does not match.
    const bool prefixed = added.error.compare(0, kFirst.size(), kFirst) == 0;
    return s.Fail(prefixed ? added.error.substr(kFirst.size()) : added.error);
  }
  s.out() << "object " << added.handle << '\n';
}

void Objects(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindObjectLayer(s, args[0]);
  if (layer == nullptr) return;
  if (layer->objects().empty())
    s.out() << "objects " << QuotedTerminalSafe(layer->name()) << ": none\n";
  // Counts the objects already printed, so an interrupt before the fourth one says "after 3 of
  // ...". The increment in the print below makes the shown numbers start at 1, as object-value and
  // delete-object expect them.
  std::size_t number = 0;
  for (const SiteObject& object : layer->objects()) {
    if (s.StopRequested())
      return s.Fail("objects: interrupted after " + std::to_string(number) + " of " +
                    std::to_string(layer->objects().size()) + " objects");
    // The box starts from the first vertex, not from zero, which would pull the origin into it:
    // vertices (5, 7) and (2, 9) give x 2..5 and y 7..9. This needs at least one vertex in each
    // object.
    double x0 = object.vertices[0].x, x1 = x0, y0 = object.vertices[0].y, y1 = y0;
    for (const Vertex& v : object.vertices) {
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    s.out() << "object " << ++number << ' ' << ObjectKindName(object.kind) << ' '
            << object.vertices.size() << (object.vertices.size() == 1 ? " vertex" : " vertices")
            << " x " << qev::RealText(x0, 10) << ".." << qev::RealText(x1, 10) << " y "
            << qev::RealText(y0, 10) << ".." << qev::RealText(y1, 10);
    // Values whose parameter the layer cannot find are left out of the listing.
    for (const ObjectValue& v : object.values)
      if (const Parameter* p = layer->ParameterOf(v.parameter))
        s.out() << ' ' << QuotedTerminalSafe(p->name) << '=' << Printable(v.value);
    if (!object.label.empty()) s.out() << " label=" << QuotedTerminalSafe(object.label);
    s.out() << '\n';
  }
}

// Layer, number and parameter are looked up in that order, and the first that fails ends the
// command before anything is set.
void ObjectValueCommand(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindObjectLayer(s, args[0]);
  if (layer == nullptr) return;
  const auto number = ObjectNumber(s, args[1]);
  if (!number) return;
  const int32_t parameter = FindNamedParameter(s, *layer, args[2]);
  if (parameter == 0) return;
  const Outcome set = s.host().layers().SetObjectValue(layer->handle(), *number, parameter,
                                                       NormalisedValue(args[3]));
  if (!set.ok()) s.Fail(set.error);
}

// Because later objects are renumbered, the order of several deletions matters: to remove objects
// 2 and 3, delete 3 first, or delete 2 twice.
void DeleteObject(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindObjectLayer(s, args[0]);
  if (layer == nullptr) return;
  const auto number = ObjectNumber(s, args[1]);
  if (!number) return;
  const Outcome deleted = s.host().layers().DeleteObject(layer->handle(), *number);
  if (!deleted.ok()) s.Fail(deleted.error);
}

void LayerMethod(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = s.host().layers().Layer(s.host().layers().LayerHandle(args[0]));
  if (layer == nullptr) return s.Fail("no layer " + qev::QuotedPlain(args[0]));
  const auto method = InterpretationFromName(args[1]);
  if (!method) {
    return s.Fail("an interpretation method is Exact, Nearest or Interpolate, not " +
                  qev::QuotedPlain(args[1]));
  }
  // Read before the change, because `layer` points at the live layer and would show the new method
  // afterwards. Choosing the method already in use therefore does not mark the project as changed.
  const Interpretation before = layer->description().interpretation;
  const Outcome set = s.host().layers().SetInterpretation(layer->handle(), *method);
  if (!set.ok()) return s.Fail(set.error);
  if (*method != before) s.host().MarkProjectChanged();
}

void LayerValue(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindNamedLayer(s, args[0]);
  if (layer == nullptr) return;
  const int32_t parameter = FindNamedParameter(s, *layer, args[1]);
  if (parameter == 0) return;
  const Outcome set =
      s.host().layers().SetLayerValue(layer->handle(), parameter, NormalisedValue(args[2]));
  if (!set.ok()) s.Fail(set.error);
}

void Import(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  // A copy, because taking an option removes it and its value from the list. What remains must be
  // exactly the layer and the file: `import L --crs X` has enough arguments to get past RunLine
  // but leaves only one here.
  std::vector<std::string> args = given;
  std::string error;
  const auto sourceLayer = TakeOption(args, "--layer", 1, error);
  const auto sourceReference = TakeOption(args, "--crs", 1, error);
  if (!error.empty()) return s.Fail(error);
  if (args.size() != 2) return s.Fail("import \"LAYER\" FILE [--layer NAME] [--crs REFERENCE]");
  std::string nearest;
  // Unlike the other commands, this one words the failure itself, so that it can name the file and
  // say that nothing was imported.
  const HostLayer* layer = MatchLayerName(s, args[0], nearest);
  if (layer == nullptr ||
      (layer->kind() != LayerKind::Information && layer->kind() != LayerKind::Domain))
    return s.Fail(args[1] + ": no information or domain layer " + qev::QuotedPlain(args[0]) +
                  nearest + " (nothing imported)");
  // An option that was not given is passed as an empty string. The project's own reference goes
  // along with the one named by --crs.
  const SiteFileRead read =
      ReadSiteFile(*layer, {args[1], sourceLayer ? (*sourceLayer)[0] : "",
                            sourceReference ? (*sourceReference)[0] : "", s.host().crs()});
  const ImportedObjects& imported = read.imported;
  if (!imported.ok()) return s.Fail(args[1] + ": " + imported.error + " (nothing imported)");
  // Notes from reading are printed before the objects are added, so they show even if adding
  // fails.
  for (const std::string& note : read.notes) s.out() << "note: " << args[1] << ": " << note << '\n';
  const std::size_t count = imported.objects.size();
  // The objects must stay intact here, since FarOutsideGrid reads them again below.
  const Outcome added = s.host().layers().AddObjects(layer->handle(), imported.objects);
  if (!added.ok()) return s.Fail(args[1] + ": " + added.error + " (nothing imported)");
  s.out() << "import: " << count << (count == 1 ? " object" : " objects") << " into "
          << qev::QuotedPlain(layer->name());
  // The handle is the number of the first new object: handle 12 with 3 objects gives 12..14. With
  // no objects, the range would end before it starts, so it is left out.
  if (count > 0) s.out() << " (objects " << added.handle << ".." << added.handle + count - 1 << ")";
  s.out() << '\n';
  if (!imported.ignored.empty()) {
    s.out() << "import: ignored, no parameter of the layer:";
    std::vector<std::string> parameters;
    // Only parameters of kind Layer are offered as the nearest name.
    for (const Parameter& p : layer->description().parameters)
      if (p.kind == ParameterKind::Layer) parameters.push_back(p.name);
    for (const std::string& name : imported.ignored) {
      s.out() << ' ' << QuotedTerminalSafe(name);
      // Fields of a GIS file that are no parameter are the rule, so only a
      // close slip is offered ("KXX": "Kx"), not every short name.
      const auto near = qevtk::NearestNames(name, parameters, 1);
      const std::string loose = qevtk::LooseText(name);
      // The allowed distance grows with the name's length after LooseText: 1 for up to 7
      // characters, 2 from 8, 3 from 12. The limit of at least 1 lets short names have one slip,
      // as in "KXX".
      if (!near.empty() && qevtk::LooseDistance(loose, qevtk::LooseText(near[0])) <=
                               std::max<std::size_t>(1, loose.size() / 4))
        s.out() << " (nearest: " << qev::QuotedPlain(near[0]) << ")";
    }
    s.out() << '\n';
  }
  // These are warnings only: the objects stay imported and the line does not fail. The first
  // object's number is passed so that the warnings can use the layer's numbering.
  for (const std::string& far :
       FarOutsideGrid(s.host().grid(), imported.objects, static_cast<std::size_t>(added.handle)))
    s.out() << "warning: " << args[1] << ": " << far << '\n';
}

void Map(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  std::vector<std::string> args = given;
  // The flag is removed first, so that args[0] is the file wherever --force was written. `map
  // --force` alone meets the minimum of one argument, which is why the list is tested again below.
  const bool force = TakeFlag(args, "--force");
  if (args.empty()) return s.Fail("map takes FILE.svg, the layers to draw, and --force");
  const Grid& grid = s.host().grid();
  if (grid.NumRows() == 0 || grid.NumColumns() == 0) return s.Fail("the project has no grid");
  MapContents contents;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const HostLayer* layer = FindObjectLayer(s, args[i]);
    if (layer == nullptr) return;
    contents.layers.push_back(layer);
  }
  // Widened before multiplying, as the product can exceed 32 bits: 50,000 rows by 50,000 columns
  // are 2,500,000,000 blocks.
  const auto blocks =
      static_cast<uint64_t>(grid.NumRows()) * static_cast<uint64_t>(grid.NumColumns());
  if (blocks <= kMostShadedBlocks) {
    HostEnvironment environment(s.host());
    // Filled row by row from 1-based indices, so block (r, c) is at (r - 1) * columns + (c - 1).
    // With 3 columns, row 2 column 1 is entry 3. DrawModelMap gets the entries without their
    // indices, so the order must stay.
    for (int32_t r = 1; r <= grid.NumRows(); ++r)
      for (int32_t c = 1; c <= grid.NumColumns(); ++c)
        contents.active.push_back(environment.BlockIsActive({r, c}));
  } else {
    s.out() << "map: " << blocks << " blocks, more than " << kMostShadedBlocks
            << ": inactive blocks are not shaded\n";
  }
  const LayerModel& layers = s.host().layers();
  // Only the first domain layer in the model's order becomes the map's domain.
  for (std::size_t i = 0; i < layers.LayerCount(); ++i)
    if (layers.LayerAt(i).kind() == LayerKind::Domain) {
      contents.domain = &layers.LayerAt(i);
      break;
    }
  contents.lengthUnit = s.host().lengthUnit();
  const std::string svg = DrawModelMap(grid, contents);
  const qev::ReplaceRules rules{force, kSvgStart, "a picture map wrote"};
  // An empty string means the file was saved; any other text is the reason it was not.
  if (const std::string failure = qev::SaveFileAtomically(args[0], svg, rules); !failure.empty())
    return s.Fail("map: " + failure);
  s.out() << "map: wrote " << args[0] << '\n';
}

}  // namespace

// The two numbers in each entry are the least and most arguments, and RunLine enforces them before
// the command runs. The commands index args on that promise, so lowering a minimum without
// changing the command would let it read past the end.
void AddSiteCommands(std::vector<Command>& commands) {
  // At least 4 arguments: the layer, the kind and one X Y pair.
  commands.push_back(
      {"object", "object \"LAYER\" point|line|polygon X Y [X Y ...] [PARAM=VALUE ...] [label=TEXT]",
       "draws an object on an information or domain layer (label=TEXT names it), prints its number",
       4, -1, false, &Object});
  commands.push_back({"objects", "objects \"LAYER\"",
                      "the layer's objects: number, kind, vertices, bounding box, values set", 1, 1,
                      false, &Objects});
  commands.push_back({"object-value", "object-value \"LAYER\" N \"PARAM\" VALUE",
                      "sets a value of object N", 4, 4, false, &ObjectValueCommand});
  commands.push_back({"delete-object", "delete-object \"LAYER\" N",
                      "deletes object N (later objects move up one number)", 2, 2, false,
                      &DeleteObject});
  commands.push_back({"layer-method", "layer-method \"LAYER\" Exact|Nearest|Interpolate",
                      "sets how a layer's objects give values to the grid blocks", 2, 2, false,
                      &LayerMethod});
  commands.push_back({"layer-value", "layer-value \"LAYER\" \"PARAM\" VALUE",
                      "sets a layer's own value of a parameter", 3, 3, false, &LayerValue});
  // At most 6 arguments: the layer, the file and two options with one value each.
  commands.push_back({"import", "import \"LAYER\" FILE [--layer NAME] [--crs REFERENCE]",
                      "objects from a vector file GDAL reads (shapefile, GeoPackage, KML, GeoJSON, "
                      "...) or a CSV of points (x,y,PARAM,...), in the project's reference",
                      2, 6, false, &Import});
  commands.push_back({"map", "map FILE.svg [\"LAYER\" ...] [--force]",
                      "a picture of the grid, inactive blocks, the domain and the layers' objects "
                      "(--force: also over a file that is not its picture)",
                      1, -1, false, &Map});
}

}  // namespace qevhost
