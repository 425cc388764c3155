/*
 * Formats a Raster as ASCII grid text in one string, the header first and then one line per row,
 * without writing any file.
 */
#include "host/gis/ascii_grid.h"

#include "platform/system/real_text.h"

namespace qevhost {
std::string WriteAsciiGrid(const Raster& r) {
  std::string out;
  // An estimate of 12 characters a cell plus the header; a longer text just makes the string grow.
  out.reserve(static_cast<std::size_t>(r.columns) * static_cast<std::size_t>(r.rows) * 12 + 200);
  out += "ncols " + std::to_string(r.columns) + "\n";
  out += "nrows " + std::to_string(r.rows) + "\n";
  out += "xllcorner " + qev::RealText(r.left, 15) + "\n";
  // The header wants the south edge: top 5124200 with 42 rows of 100 gives 5120000.
  out += "yllcorner " + qev::RealText(r.top - r.rows * r.dy, 15) + "\n";
  if (r.dx == r.dy) {
    out += "cellsize " + qev::RealText(r.dx, 15) + "\n";
  } else {
    out += "dx " + qev::RealText(r.dx, 15) + "\ndy " + qev::RealText(r.dy, 15) + "\n";
  }
  out += "NODATA_value " + qev::RealText(r.noData, 15) + "\n";
  for (int row = 0; row < r.rows; ++row) {
    for (int column = 0; column < r.columns; ++column) {
      const double v = r.at(row, column);
      if (column > 0) out += ' ';
      // NaN is written as the no-data value too, since HasValue rejects it.
      out += r.HasValue(v) ? qev::RealText(v, 15) : qev::RealText(r.noData, 15);
    }
    out += '\n';
  }
  return out;
}

}  // namespace qevhost
