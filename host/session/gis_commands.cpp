// The project's coordinate reference, elevation rasters in, results out to
// GIS formats (host/gis/).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/charts/field_mesh.h"
#include "host/core/host_state.h"
#include "host/geometry/block_geometry.h"
#include "host/gis/contour_export.h"
#include "host/gis/coordinate_reference.h"
#include "host/gis/raster_export.h"
#include "host/gis/raster_import.h"
#include "host/model/text_lines.h"
#include "host/session/arguments.h"
#include "host/session/name_lookup.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"
#include "platform/system/real_text.h"
#include "platform/toolkit/nearest_names.h"

namespace qevhost {
namespace {

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  return text;
}

void Crs(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  if (s.host().project().type == nullptr) return s.Fail("no project is open");
  std::string& crs = s.host().crs();
  if (args.empty()) {
    if (crs.empty()) {
      s.out() << "crs: none (set one with crs EPSG:NNNN, a WKT or a PROJ text)\n";
      return;
    }
    const ResolvedReference resolved = ResolveReference(crs);
    s.out() << "crs: " << crs;
    if (resolved.ok() && resolved.name != crs) s.out() << " (" << resolved.name << ')';
    s.out() << '\n';
    return;
  }
  const std::string text = Joined(args);
  if (text == "none") {
    if (!crs.empty()) s.host().MarkProjectChanged();
    crs.clear();
    s.out() << "crs: none\n";
    return;
  }
  const ResolvedReference resolved = ResolveReference(text);
  if (!resolved.ok()) return s.Fail("crs: " + resolved.error);
  if (crs != text) s.host().MarkProjectChanged();
  crs = text;
  s.out() << "crs: " << text;
  if (resolved.name != text) s.out() << " (" << resolved.name << ')';
  s.out() << '\n';
}

// The Real Layer parameter a raster fills: the one named, else the one named
// like the layer (as every per-unit layer has it), else the layer's only one.
const Parameter* RasterParameter(Session& s, const HostLayer& layer, const std::string& named) {
  std::vector<const Parameter*> real;
  for (const Parameter& p : layer.description().parameters)
    if (p.kind == ParameterKind::Layer && p.valueType == ParameterValueType::Real)
      real.push_back(&p);
  const std::string& wanted = named.empty() ? layer.name() : named;
  std::vector<std::string> names;
  for (const Parameter* p : real) names.push_back(p->name);
  const std::string exact = std::find(names.begin(), names.end(), wanted) != names.end()
                                ? wanted
                                : qevtk::OneLooseMatch(wanted, names);
  for (const Parameter* p : real)
    if (p->name == exact) return p;
  if (named.empty() && real.size() == 1) return real[0];
  s.Fail("layer " + qev::QuotedPlain(layer.name()) + " has no Real parameter " +
         qev::QuotedPlain(wanted) +
         (names.empty() ? std::string() : qevtk::NearestNamesText(wanted, names, true)));
  return nullptr;
}

void ImportRaster(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  std::vector<std::string> args = given;
  std::string error;
  const auto sourceReference = TakeOption(args, "--crs", 1, error);
  if (!error.empty()) return s.Fail(error);
  if (args.size() < 2 || args.size() > 3)
    return s.Fail("import-raster \"LAYER\" FILE [PARAM] [--crs REFERENCE]");
  std::string nearest;
  const HostLayer* layer = MatchLayerName(s, args[0], nearest);
  if (layer == nullptr || layer->kind() != LayerKind::Information)
    return s.Fail(args[1] + ": no information layer " + qev::QuotedPlain(args[0]) + nearest +
                  " (nothing imported)");
  const Parameter* parameter = RasterParameter(s, *layer, args.size() > 2 ? args[2] : "");
  if (parameter == nullptr) return;
  const Grid& grid = s.host().grid();
  const RasterAtBlocks raster = SampleRasterAtBlocks(
      grid, {args[1], sourceReference ? (*sourceReference)[0] : "", s.host().crs()});
  if (!raster.ok()) return s.Fail(args[1] + ": " + raster.error + " (nothing imported)");
  for (const std::string& note : raster.notes)
    s.out() << "note: " << args[1] << ": " << note << '\n';

  // A point at each block centre: whatever the layer's method, a block then
  // takes its own value, and Interpolate carries it to a grid made finer later.
  const int32_t handle = layer->ParameterHandle(parameter->name);
  const GridFrame frame(grid);
  std::vector<SiteObject> points;
  for (std::size_t block = 0; block < raster.values.size(); ++block) {
    if (!raster.values[block]) continue;
    points.push_back({ObjectKind::Point, {frame.ToWorld(frame.Centre(block))}, {}, {}});
    points.back().values.push_back({handle, qev::RealText(*raster.values[block], 17)});
  }
  const std::size_t off = raster.values.size() - points.size();
  if (points.empty())
    return s.Fail(args[1] +
                  ": the raster gives no block of the grid a value; does it cover the "
                  "grid, in the same coordinate reference? (nothing imported)");
  const Outcome added = s.host().layers().AddObjects(layer->handle(), points);
  if (!added.ok()) return s.Fail(args[1] + ": " + added.error + " (nothing imported)");
  s.out() << "import-raster: " << qev::QuotedPlain(parameter->name) << " at " << points.size()
          << " of " << raster.values.size() << " block centres from " << raster.rasterColumns
          << " x " << raster.rasterRows << " raster cells, into " << qev::QuotedPlain(layer->name())
          << " (objects " << added.handle << ".." << added.handle + points.size() - 1 << ")\n";
  if (off > 0)
    s.out() << "warning: " << args[1] << ": " << off << (off == 1 ? " block lies" : " blocks lie")
            << " off the raster or on its no-data cells; the layer's "
            << InterpretationName(layer->description().interpretation)
            << " method gives them their values\n";
}

// The data layer and its value set an export names, or null (the line failed).
const ValueSet* DataSet(Session& s, const std::string& layerName, const std::string& setName,
                        const HostLayer** layer) {
  std::string nearest;
  *layer = MatchLayerName(s, layerName, nearest);
  if (*layer == nullptr || (*layer)->kind() != LayerKind::Data)
    return s.Fail("no data layer " + qev::QuotedPlain(layerName) + nearest), nullptr;
  if (const ValueSet* set = FindValueSet((*layer)->mesh(), setName)) return set;
  std::vector<std::string> names;
  for (const ValueSet& v : (*layer)->mesh().sets) names.push_back(v.name);
  if (const std::string loose = qevtk::OneLooseMatch(setName, names); !loose.empty())
    return FindValueSet((*layer)->mesh(), loose);
  s.Fail("data layer " + qev::QuotedPlain((*layer)->name()) + " has no set " +
         qev::QuotedPlain(setName) +
         (names.empty() ? std::string("; it holds none")
                        : "; its sets: " + qev::QuotedPlainList(names)));
  return nullptr;
}

std::string InReference(const std::string& crs) {
  return crs.empty() ? std::string(" (the project has no coordinate reference)") : " in " + crs;
}

void ExportRaster(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = nullptr;
  const ValueSet* set = DataSet(s, args[0], args[1], &layer);
  if (set == nullptr) return;
  const Grid& grid = s.host().grid();
  const std::vector<std::optional<double>> values = ValuesAtBlocks(grid, layer->mesh(), *set);
  std::size_t placed = 0;
  for (const auto& v : values) placed += v ? 1 : 0;
  const RasterWritten written = WriteBlockRaster(grid, values, args[2], s.host().crs());
  if (!written.error.empty()) return s.Fail("export-raster: " + args[2] + ": " + written.error);
  for (const std::string& note : written.notes)
    s.out() << "note: " << args[2] << ": " << note << '\n';
  s.out() << "export-raster: wrote " << args[2] << ": " << qev::QuotedPlain(set->name) << " on "
          << grid.NumRows() << " x " << grid.NumColumns() << " blocks, " << values.size() - placed
          << " without a value (no-data " << qev::RealText(written.noData, 10) << ")"
          << InReference(s.host().crs()) << '\n';
}

void ExportContours(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  std::vector<std::string> args = given;
  std::string error;
  const auto interval = TakeOption(args, "--interval", 1, error);
  if (!error.empty()) return s.Fail(error);
  if (args.size() != 3)
    return s.Fail("export-contours \"DATA LAYER\" SET FILE.geojson|.gpkg [--interval STEP]");
  std::optional<double> step;
  if (interval) {
    char* end = nullptr;
    step = std::strtod((*interval)[0].c_str(), &end);
    if ((*interval)[0].empty() || *end != '\0' || !(*step > 0) || !std::isfinite(*step))
      return s.Fail("--interval takes a positive number, not " + qev::QuotedPlain((*interval)[0]));
  }
  const HostLayer* layer = nullptr;
  const ValueSet* set = DataSet(s, args[0], args[1], &layer);
  if (set == nullptr) return;
  const ContourExport written =
      WriteContourLines(layer->mesh(), *set, args[2], s.host().crs(), step);
  if (!written.error.empty()) return s.Fail("export-contours: " + args[2] + ": " + written.error);
  s.out() << "export-contours: wrote " << args[2] << ": " << written.lines << " lines of "
          << qev::QuotedPlain(set->name) << " at " << written.levels.size() << " levels";
  if (!written.levels.empty())
    s.out() << " from " << qev::RealText(written.levels.front(), 10) << " to "
            << qev::RealText(written.levels.back(), 10);
  s.out() << InReference(s.host().crs()) << '\n';
}

}  // namespace

void AddGisCommands(std::vector<Command>& commands) {
  commands.push_back({"crs", "crs [EPSG:NNNN|WKT|PROJ TEXT|none]",
                      "the project's coordinate reference: shown, set (checked by PROJ) or removed",
                      0, -1, false, &Crs});
  commands.push_back(
      {"import-raster", "import-raster \"LAYER\" FILE [PARAM] [--crs REFERENCE]",
       "an elevation raster (GeoTIFF, ESRI ASCII grid, ...) averaged over each block, "
       "as points at the block centres of an information layer",
       2, 5, false, &ImportRaster});
  commands.push_back({"export-raster", "export-raster \"DATA LAYER\" SET FILE.tif|.asc",
                      "a data set on the grid as GeoTIFF or ESRI ASCII grid, in the project's "
                      "reference, no-data where a block has no value",
                      3, 3, false, &ExportRaster});
  commands.push_back({"export-contours",
                      "export-contours \"DATA LAYER\" SET FILE.geojson|.gpkg [--interval STEP]",
                      "a data set's contour lines as GIS features with their level", 3, 5, false,
                      &ExportContours});
}

}  // namespace qevhost
