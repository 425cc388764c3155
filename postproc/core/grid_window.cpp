/*
 * Turns requested column and row limits into a 1-based window and counts its cells.
 */
#include "postproc/core/grid_window.h"

namespace qev::postproc {
namespace {

// Other negative values pass through unchanged, so a last of -2 leaves the window empty.
int32_t LastIndex(int32_t count, int32_t last) {
  return last == -1 || last > count ? count : last;
}
int32_t FirstIndex(int32_t first) {
  return first < 1 ? 1 : first;
}

}  // namespace

int64_t GridWindow::NodeCount() const {
  // Widened before subtracting, so extreme limits cannot overflow 32 bits.
  const int64_t columns = int64_t{c2} - c1 + 1;
  const int64_t rows = int64_t{r2} - r1 + 1;
  return columns > 0 && rows > 0 ? columns * rows : 0;
}

GridWindow MakeGridWindow(int32_t numColumns, int32_t firstColumn, int32_t lastColumn,
                          int32_t numRows, int32_t firstRow, int32_t lastRow) {
  GridWindow window;
  window.c1 = FirstIndex(firstColumn);
  window.c2 = LastIndex(numColumns, lastColumn);
  window.r1 = FirstIndex(firstRow);
  window.r2 = LastIndex(numRows, lastRow);
  return window;
}

}  // namespace qev::postproc
