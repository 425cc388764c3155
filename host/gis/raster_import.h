// An elevation raster (any format GDAL reads: GeoTIFF, ESRI ASCII grid, ...)
// brought to the grid's resolution: gdalwarp reprojects it to the project's
// reference and averages its cells over each block (or, for a turned grid or
// one of unequal spacing, over cells of the finest block's size), so a
// 2000 x 2000 raster costs one run of a compiled tool, not a pass here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/expr/grid.h"

namespace qevhost {

struct RasterImportRequest {
  std::string path;
  std::string sourceReference;  // --crs: the raster's, over what it states
  std::string projectReference;
};

struct RasterAtBlocks {
  std::vector<std::optional<double>> values;      // per block, row by row; none off the raster
  std::size_t rasterColumns = 0, rasterRows = 0;  // of the source
  std::vector<std::string> notes;
  std::string error;
  bool ok() const { return error.empty(); }
};

RasterAtBlocks SampleRasterAtBlocks(const Grid& grid, const RasterImportRequest& request);

}  // namespace qevhost
