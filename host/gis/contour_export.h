// Contour lines of a data set as features a GIS opens: GeoJSON (.geojson,
// written here; a "crs" member names an EPSG reference) or GeoPackage
// (.gpkg, made by ogr2ogr), one LineString per line with its "level".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/model/mesh_data.h"

namespace qevhost {

struct ContourExport {
  std::string error;
  std::vector<double> levels;
  std::size_t lines = 0;
};

// `interval`: a level every so many units of the set; without, about twelve
// rounded levels over its range.
ContourExport WriteContourLines(const MeshData& mesh, const ValueSet& set, const std::string& path,
                                const std::string& reference, std::optional<double> interval);

// The levels `interval` apart over [low, high]; none over 10000 of them.
std::vector<double> IntervalLevels(double low, double high, double interval);

}  // namespace qevhost
