#include "host/gis/ascii_grid.h"

#include <cstdio>

namespace qevhost {
namespace {

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}

}  // namespace

std::string WriteAsciiGrid(const Raster& r) {
  std::string out;
  out.reserve(static_cast<std::size_t>(r.columns) * static_cast<std::size_t>(r.rows) * 12 + 200);
  out += "ncols " + std::to_string(r.columns) + "\n";
  out += "nrows " + std::to_string(r.rows) + "\n";
  out += "xllcorner " + Number(r.left) + "\n";
  out += "yllcorner " + Number(r.top - r.rows * r.dy) + "\n";
  if (r.dx == r.dy) {
    out += "cellsize " + Number(r.dx) + "\n";
  } else {
    out += "dx " + Number(r.dx) + "\ndy " + Number(r.dy) + "\n";
  }
  out += "NODATA_value " + Number(r.noData) + "\n";
  for (int row = 0; row < r.rows; ++row) {
    for (int column = 0; column < r.columns; ++column) {
      const double v = r.at(row, column);
      if (column > 0) out += ' ';
      out += r.HasValue(v) ? Number(v) : Number(r.noData);
    }
    out += '\n';
  }
  return out;
}

}  // namespace qevhost
