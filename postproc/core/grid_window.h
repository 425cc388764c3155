// The columns c1..c2 and rows r1..r2 (1-based) of the grid that a listing
// covers: the whole grid for heads, the transport subgrid for concentrations,
// with -1 or a last beyond the grid meaning the grid's last, and a first
// below 1 meaning 1.
#pragma once

#include <cstdint>

namespace qev::postproc {

struct GridWindow {
  int32_t c1 = 1, c2 = 0, r1 = 1, r2 = 0;

  int32_t ColumnCount() const { return c2 - c1 + 1; }
  int32_t RowCount() const { return r2 - r1 + 1; }
  // Cells of the window; 0 when it has none (a first beyond the last).
  int64_t NodeCount() const;
};

GridWindow MakeGridWindow(int32_t numColumns, int32_t firstColumn, int32_t lastColumn,
                          int32_t numRows, int32_t firstRow, int32_t lastRow);

}  // namespace qev::postproc
