// GIS formats in and out at the sizes a site brings: a 2000 x 2000 elevation
// raster averaged onto grids of 40 x 50 and 400 x 600 blocks (and the latter
// turned), the points it makes added to a layer, and a 1000 x 1000 data set
// written as GeoTIFF and as ESRI ASCII grid. The raster is made here with
// gdal_create; without GDAL's tools the benchmark says so and stops.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_clock.h"
#include "host/geometry/grid_placement.h"
#include "host/gis/gis_tool.h"
#include "host/gis/raster_export.h"
#include "host/gis/raster_import.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;

void TimeImport(const char* what, const qevhost::GridPlacement& placement, const std::string& dem) {
  const auto grid = qevhost::PlaceGrid(placement);
  const auto start = Clock::now();
  const qevhost::RasterAtBlocks at =
      qevhost::SampleRasterAtBlocks(grid.value, {dem, "", "EPSG:32633"});
  std::size_t placed = 0;
  for (const auto& v : at.values) placed += v ? 1 : 0;
  std::printf("import-raster %-28s %8.3f s  (%zu of %zu blocks)%s%s\n", what, Seconds(start),
              placed, at.values.size(), at.ok() ? "" : "  error: ", at.error.c_str());
}

}  // namespace

int main() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qev_gis_bench";
  std::filesystem::create_directories(folder);
  const std::string dem = (folder / "dem.tif").string();
  const qevhost::GisToolRun made =
      qevhost::RunGisTool(qevhost::GisTool::GdalTranslate, {"--version"});
  if (!made.ran) {
    std::printf("gis_bench: %s\n", made.error.c_str());
    return 0;
  }
  const std::string create =
      "gdal_create -q -of GTiff -ot Float32 -outsize 2000 2000 -a_ullr "
      "499000 5127000 503000 5123000 -a_srs EPSG:32633 -burn 100 " +
      dem;
  if (std::system(create.c_str()) != 0) {
    std::printf("gis_bench: gdal_create failed\n");
    return 0;
  }
  qevhost::GridPlacement coarse{40, 50, 60, 60, {500000, 5124000}, std::nullopt, true};
  qevhost::GridPlacement fine{400, 600, 5, 5, {500000, 5124000}, std::nullopt, true};
  qevhost::GridPlacement turned = fine;
  turned.angleDegrees = 20;
  TimeImport("2000x2000 onto 40x50", coarse, dem);
  TimeImport("2000x2000 onto 400x600", fine, dem);
  TimeImport("2000x2000 onto 400x600 turned", turned, dem);

  const auto grid = qevhost::PlaceGrid({1000, 1000, 10, 10, {500000, 5120000}, std::nullopt, true});
  std::vector<std::optional<double>> values(1000000);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (i % 7 != 0) values[i] = 100.0 - static_cast<double>(i % 1000) * 0.001;
  for (const char* name : {"heads.tif", "heads.asc"}) {
    const auto start = Clock::now();
    const qevhost::RasterWritten written =
        qevhost::WriteBlockRaster(grid.value, values, (folder / name).string(), "EPSG:32633");
    std::printf("export-raster 1000x1000 %-14s %8.3f s  %.1f MB%s%s\n", name, Seconds(start),
                static_cast<double>(std::filesystem::file_size(folder / name)) / 1e6,
                written.error.empty() ? "" : "  error: ", written.error.c_str());
  }
  std::filesystem::remove_all(folder);
  return 0;
}
