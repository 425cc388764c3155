/*
 * Traces the contour lines of one value set over a triangle mesh and writes them as GeoJSON or
 * GeoPackage. The levels come from IntervalLevels when an interval is given and from NiceLevels
 * otherwise; ContourTracer then yields the polylines level by level. Both formats start as GeoJSON
 * text in a scratch folder, and for a GeoPackage ogr2ogr converts that file. The target path is
 * replaced only in the last step, through MoveOver, so an earlier failure returns its reason and
 * leaves the path alone.
 */
#include "host/gis/contour_export.h"

#include <cmath>

#include "host/charts/chart_decorations.h"
#include "host/charts/contour_geometry.h"
#include "host/charts/field_mesh.h"
#include "host/charts/triangle_neighbours.h"
#include "host/gis/coordinate_reference.h"
#include "host/gis/gis_tool.h"
#include "host/gis/raster_export.h"
#include "host/model/text_lines.h"
#include "platform/system/atomic_save.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

// Without a bound, a tiny interval could fill memory with levels.
constexpr std::size_t kMostLevels = 10000;

// The "crs" member GDAL reads for a reference given as an EPSG code.
std::string CrsMember(const std::string& reference) {
  const std::string prefix = "EPSG:";
  // The prefix may be in either case, but only digits may follow: "epsg:32633" gives a member,
  // while a WKT or PROJ text gives an empty string and the file goes without one.
  if (reference.size() <= prefix.size() || !EqualsNoCase(reference.substr(0, 5), prefix)) return {};
  for (std::size_t i = prefix.size(); i < reference.size(); ++i)
    if (reference[i] < '0' || reference[i] > '9') return {};
  return "\"crs\": {\"type\": \"name\", \"properties\": {\"name\": \"urn:ogc:def:crs:EPSG::" +
         reference.substr(prefix.size()) + "\"}},\n";
}

}  // namespace

std::vector<double> IntervalLevels(double low, double high, double interval) {
  std::vector<double> levels;
  // Written as !(interval > 0) so that NaN is refused along with zero and negatives.
  if (!(interval > 0) || !std::isfinite(low) || !std::isfinite(high)) return levels;
  // Levels are whole multiples of the interval, not steps from low: 98.3 to 99.1 by 0.25 gives k =
  // 394 to 396, so 98.5, 98.75 and 99.
  const double first = std::ceil(low / interval);
  const double last = std::floor(high / interval);
  // Compared as doubles, since the count can lie far beyond an integer type.
  if (last - first + 1 > static_cast<double>(kMostLevels)) return levels;
  for (double k = first; k <= last; ++k) levels.push_back(k * interval);
  return levels;
}

ContourExport WriteContourLines(const MeshData& mesh, const ValueSet& set, const std::string& path,
                                const std::string& reference, std::optional<double> interval) {
  ContourExport out;
  const std::string extension = PathExtension(path);
  if (extension != "geojson" && extension != "json" && extension != "gpkg")
    return out.error = "contour lines are written as GeoJSON (.geojson) or GeoPackage (.gpkg)", out;
  const std::vector<Corners> triangles = CheckedTriangles(mesh);
  if (triangles.empty())
    return out.error = "the data layer has no triangles to follow lines through", out;
  const ValueRange range = RangeOf(set.values);
  if (std::isnan(range.low)) return out.error = "the set has no value", out;
  out.levels = interval ? IntervalLevels(range.low, range.high, *interval) : NiceLevels(range, 12);
  if (interval && out.levels.empty() && !(*interval > 0))
    return out.error = "--interval takes a positive number", out;
  if (interval && out.levels.empty() && range.high - range.low > *interval * kMostLevels)
    return out.error = "--interval gives more than 10000 levels", out;

  const std::vector<int32_t> neighbours = TriangleNeighbours(triangles);
  ContourTracer tracer(mesh, triangles, neighbours, set.values, out.levels);
  std::string json = "{\"type\": \"FeatureCollection\",\n";
  // A GeoPackage gets its reference from -a_srs below instead.
  if (extension != "gpkg") json += CrsMember(reference);
  json += "\"features\": [\n";
  for (std::size_t k = 0; k < out.levels.size(); ++k) {
    const Polylines lines = tracer.Lines(k);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto line = lines[i];
      // A LineString needs at least two points.
      if (line.size() < 2) continue;
      // The count doubles as the separator test: no comma before the very first feature, whichever
      // level it belongs to.
      json += out.lines++ == 0 ? "" : ",\n";
      json += "{\"type\": \"Feature\", \"properties\": {\"level\": " +
              qev::RealText(out.levels[k], 15) +
              "}, \"geometry\": {\"type\": \"LineString\", \"coordinates\": [";
      for (std::size_t p = 0; p < line.size(); ++p)
        json += (p == 0 ? "[" : ", [") + qev::RealText(line[p].x, 15) + ", " +
                qev::RealText(line[p].y, 15) + "]";
      json += "]}}";
    }
  }
  json += "\n]}\n";

  ScratchFolder scratch;
  if (!scratch.ok()) return out.error = scratch.error(), out;
  const std::string lines = scratch.File("contours.geojson").string();
  if (std::string failure = qev::SaveFileAtomically(lines, json); !failure.empty())
    return out.error = failure, out;
  if (extension != "gpkg") {
    if (std::string failure = MoveOver(lines, path); !failure.empty()) out.error = failure;
    return out;
  }
  const std::string package = scratch.File("contours.gpkg").string();
  std::vector<std::string> args = {"-f", "GPKG", "-nln", "contours", "-nlt", "LINESTRING"};
  // -a_srs assigns the reference and leaves the coordinates as they are. Unlike the "crs" member,
  // it also carries a WKT or PROJ text.
  if (!reference.empty()) {
    args.push_back("-a_srs");
    args.push_back(ToolReference(reference));
  }
  args.push_back(package);
  args.push_back(lines);
  const GisToolRun conversion = RunGisTool(GisTool::Ogr2Ogr, args);
  if (!conversion.ok()) return out.error = conversion.error, out;
  if (std::string failure = MoveOver(package, path); !failure.empty()) out.error = failure;
  return out;
}

}  // namespace qevhost
