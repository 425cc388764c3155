// The ESRI ASCII grid: a header of ncols, nrows, xllcorner, yllcorner,
// cellsize (or, as GDAL writes and reads them for cells that are not square,
// dx and dy) and NODATA_value, then the values row by row from the top
// (north) row, west to east.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

struct Raster {
  int columns = 0;
  int rows = 0;
  double left = 0.0;  // the west edge
  double top = 0.0;   // the north edge
  double dx = 1.0;
  double dy = 1.0;
  double noData = -9999.0;
  std::vector<double> values;  // rows * columns, the top row first

  double at(int row, int column) const {
    return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(column)];
  }
  bool HasValue(double v) const { return v == v && v != noData; }
};

std::string WriteAsciiGrid(const Raster& raster);

}  // namespace qevhost
