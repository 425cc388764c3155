/*
 * Samples an elevation raster at the grid's blocks: gdalinfo gives the size and stated reference,
 * gdalwarp resamples the raster onto a target laid over the grid, and each block takes the target
 * cell under its centre. The stated reference has to be known first because it shapes the
 * reprojection arguments. The box and cell counts handed to gdalwarp are the ones the read-back
 * and the lookup reuse, so a change to one must reach the others. Failures come back as the
 * result's error text, and blocks without data stay empty.
 */
#include "host/gis/raster_import.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/geometry/block_geometry.h"
#include "host/geometry/grid_placement.h"
#include "host/gis/coordinate_reference.h"
#include "host/gis/gis_tool.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

// More raster cells than this per side are not worth warping to for one grid.
constexpr double kMostWarpedCells = 8000;

// The absolute difference lets positions run either way: 0, 100, 150 and 150, 100, 0 both give 50.
// Fewer than two positions give infinity.
double Finest(const std::vector<double>& positions) {
  double finest = INFINITY;
  for (std::size_t i = 1; i < positions.size(); ++i)
    finest = std::min(finest, std::fabs(positions[i] - positions[i - 1]));
  return finest;
}

// The raster's size and the WKT of its reference (empty for none).
bool Describe(const std::string& path, RasterAtBlocks& out, std::string& wkt) {
  const GisToolRun info = RunGisTool(GisTool::GdalInfo, {"-json", path});
  if (!info.ok()) {
    // A tool that ran and failed has judged the raster itself, so its message gets a lead-in; a
    // tool that could not run already says why.
    out.error = info.ran ? "GDAL cannot read it as a raster: " + info.error : info.error;
    return false;
  }
  // With exceptions off, broken JSON parses to a discarded value, which is no object and so ends
  // in the same refusal as a missing size.
  const nlohmann::json d = nlohmann::json::parse(info.output, nullptr, false);
  if (!d.is_object() || !d.contains("size") || !d["size"].is_array() || d["size"].size() != 2) {
    out.error = "gdalinfo gave no size for it";
    return false;
  }
  out.rasterColumns = d["size"][0].get<std::size_t>();
  out.rasterRows = d["size"][1].get<std::size_t>();
  // A raster without a stated reference is no failure: the WKT stays empty and the reprojection
  // plan deals with it.
  if (d.contains("coordinateSystem") && d["coordinateSystem"].is_object())
    wkt = d["coordinateSystem"].value("wkt", "");
  return true;
}

}  // namespace

RasterAtBlocks SampleRasterAtBlocks(const Grid& grid, const RasterImportRequest& request) {
  RasterAtBlocks out;
  if (grid.NumRows() == 0 || grid.NumColumns() == 0)
    return out.error = "the project has no grid", out;
  const qev::Result<std::string> local = LocalPathForTool(request.path);
  if (!local.ok()) return out.error = local.error, out;
  const std::string& path = local.value;
  std::string stated;
  if (!Describe(path, out, stated)) return out;

  const GridFrame frame(grid);
  // The target raster: the grid's own blocks where they are equal and unturned,
  // else cells of the finest block's size over the box the grid covers.
  const bool turned = grid.angle().value_or(0.0) != 0.0;
  // When this holds, one target cell is one block, so gdalwarp's average is the block's own.
  const bool exact = !turned && EquallySpaced(frame.xs()) && EquallySpaced(frame.ys());
  // Taking all four corners to world coordinates gives a turned grid the upright box that encloses
  // it, whichever way its positions run.
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (double x : {frame.xs().front(), frame.xs().back()})
    for (double y : {frame.ys().front(), frame.ys().back()}) {
      const Vertex w = frame.ToWorld({x, y});
      x0 = std::min(x0, w.x), x1 = std::max(x1, w.x), y0 = std::min(y0, w.y),
      y1 = std::max(y1, w.y);
    }
  std::size_t columns = static_cast<std::size_t>(frame.columns());
  std::size_t rows = static_cast<std::size_t>(frame.rows());
  if (!exact) {
    double size = std::min(Finest(frame.xs()), Finest(frame.ys()));
    // The lower bound keeps either side near the cell limit: a box 20000 wide with a finest block
    // of 1 gets cells of 20000 / 8000 = 2.5.
    size = std::max({size, (x1 - x0) / kMostWarpedCells, (y1 - y0) / kMostWarpedCells});
    columns = static_cast<std::size_t>(std::ceil((x1 - x0) / size));
    rows = static_cast<std::size_t>(std::ceil((y1 - y0) / size));
    // Counts were rounded up, so the box grows to whole cells, rightwards and downwards: a width
    // of 1050 with cells of 100 makes 11 columns and moves x1 to x0 + 1100. The corner (x0, y1),
    // from which the lookup counts, stays put.
    x1 = x0 + static_cast<double>(columns) * size;
    y0 = y1 - static_cast<double>(rows) * size;
  }

  ScratchFolder scratch;
  if (!scratch.ok()) return out.error = scratch.error(), out;
  const std::string warped = scratch.File("warped.bin").string();
  // ENVI output is bare cell values, which with Float64 can be read straight into doubles. The
  // value nan marks cells without data, as no elevation can equal it, and 17 digits carry a double
  // through text unchanged.
  std::vector<std::string> args = {"-q",
                                   "-overwrite",
                                   "-of",
                                   "ENVI",
                                   "-ot",
                                   "Float64",
                                   "-r",
                                   "average",
                                   "-dstnodata",
                                   "nan",
                                   "-te",
                                   qev::RealText(x0, 17),
                                   qev::RealText(y0, 17),
                                   qev::RealText(x1, 17),
                                   qev::RealText(y1, 17),
                                   "-ts",
                                   std::to_string(columns),
                                   std::to_string(rows)};
  const Reprojection plan =
      PlanReprojection(stated, request.sourceReference, request.projectReference, "it");
  args.insert(args.end(), plan.arguments.begin(), plan.arguments.end());
  if (!plan.note.empty()) out.notes.push_back(plan.note);
  // The paths go last, source before target, the order gdalwarp expects.
  args.push_back(path);
  args.push_back(warped);
  const GisToolRun warp = RunGisTool(GisTool::GdalWarp, args);
  if (!warp.ok()) return out.error = warp.error, out;

  std::vector<double> cells(columns * rows, NAN);
  std::ifstream in(warped, std::ios::binary);
  in.read(reinterpret_cast<char*>(cells.data()),
          static_cast<std::streamsize>(cells.size() * sizeof(double)));
  // The stream fails both when the file cannot be opened and when it ends early, so a partly
  // filled array is not used.
  if (!in) return out.error = "gdalwarp wrote fewer cells than asked for", out;

  const double cellWidth = (x1 - x0) / static_cast<double>(columns);
  const double cellHeight = (y1 - y0) / static_cast<double>(rows);
  out.values.resize(frame.blocks());
  for (std::size_t block = 0; block < frame.blocks(); ++block) {
    const Vertex centre = frame.ToWorld(frame.Centre(block));
    const double c = std::floor((centre.x - x0) / cellWidth);
    // Rows count down from the top edge, as in the file: with y1 = 500 and cells 100 high, a
    // centre at y 350 gives floor(1.5), row 1.
    const double r = std::floor((y1 - centre.y) / cellHeight);
    // The range is tested on the doubles, since converting a negative one to an unsigned index is
    // undefined.
    if (c < 0 || r < 0 || c >= static_cast<double>(columns) || r >= static_cast<double>(rows))
      continue;
    const double v = cells[static_cast<std::size_t>(r) * columns + static_cast<std::size_t>(c)];
    // A nan cell had no source data, so its block keeps no value.
    if (std::isfinite(v)) out.values[block] = v;
  }
  return out;
}

}  // namespace qevhost
