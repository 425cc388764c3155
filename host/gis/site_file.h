// Reads a site file for `import`: CSV and, in a project without a coordinate
// reference, GeoJSON by the host's own readers (as they always were); every
// other vector format, and GeoJSON that may need reprojecting, through GDAL
// (host/gis/vector_source.h). Whatever the format, the objects come out of
// the one GeoJSON or CSV reader, so every check of those applies to all.
#pragma once

#include <string>
#include <vector>

#include "host/expr/grid.h"
#include "host/model/site_import.h"

namespace qevhost {

struct SiteFileRequest {
  std::string path;
  std::string sourceLayer;      // --layer: a layer of a multi-layer source
  std::string sourceReference;  // --crs: the source's reference, over what it states
  std::string projectReference;
};

struct SiteFileRead {
  ImportedObjects imported;
  std::vector<std::string> notes;  // what the modeller should know: reference, reprojection
};

SiteFileRead ReadSiteFile(const HostLayer& layer, const SiteFileRequest& request);

// One line per object that lies far outside the grid (its nearest point
// farther from the grid than the grid's longer side), naming it by its
// number (counted from `firstNumber`) and label, at most `most` lines and
// one that counts the rest.
std::vector<std::string> FarOutsideGrid(const Grid& grid, const std::vector<SiteObject>& objects,
                                        std::size_t firstNumber, std::size_t most = 10);

}  // namespace qevhost
