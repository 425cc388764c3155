// A data set on the grid written as a raster a GIS opens: an ESRI ASCII grid
// (.asc, with the reference in a .prj beside it) written here, or a GeoTIFF
// (.tif) that gdal_translate makes of a raw raster this writes; both in the
// project's reference, no-data where a block has no value (no node at its
// centre, or a value the models write for none, 1e30 and beyond).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/expr/grid.h"
#include "host/model/mesh_data.h"

namespace qevhost {

// The value of the set at each block (row by row): that of the node at the
// block's centre, as the post-processors lay them; none where no node is.
std::vector<std::optional<double>> ValuesAtBlocks(const Grid& grid, const MeshData& mesh,
                                                  const ValueSet& set);

struct RasterWritten {
  std::string error;               // empty when the file was written
  std::vector<std::string> notes;  // what the modeller should know
  double noData = -9999.0;
};

// Writes FILE (.tif/.tiff or .asc) from the values at the grid's blocks.
RasterWritten WriteBlockRaster(const Grid& grid, const std::vector<std::optional<double>>& values,
                               const std::string& path, const std::string& reference);

// Moves a finished file from a scratch folder over `target` (a rename, or a
// copy across file systems), so a failure midway keeps the old target.
std::string MoveOver(const std::string& finished, const std::string& target);

// The lower-case extension of a path ("tif"), empty for none.
std::string PathExtension(const std::string& path);

}  // namespace qevhost
