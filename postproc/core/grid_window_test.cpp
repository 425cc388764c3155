#include "postproc/core/grid_window.h"

#include <gtest/gtest.h>

namespace qev::postproc {
namespace {

TEST(GridWindow, SubgridLimitsAreClampedToTheGrid) {
  struct Case {
    int32_t numColumns, firstColumn, lastColumn, numRows, firstRow, lastRow;
    int32_t c1, c2, r1, r2;
    int64_t nodes;
  };
  const Case cases[] = {
      {50, 1, -1, 40, 1, -1, 1, 50, 1, 40, 2000},  // the defaults: the whole grid
      {10, 3, 5, 8, 2, 4, 3, 5, 2, 4, 9},
      {10, 0, 99, 8, -3, 8, 1, 10, 1, 8, 80},   // a first below 1, a last beyond the grid
      {10, 1, -2, 8, 1, 8, 1, -2, 1, 8, 0},     // only -1 means the last
      {10, 12, -1, 8, 1, -1, 12, 10, 1, 8, 0},  // a first beyond the last: no cells
      {0, 1, -1, 0, 1, -1, 1, 0, 1, 0, 0},      // no grid
  };
  for (const Case& c : cases) {
    const GridWindow w =
        MakeGridWindow(c.numColumns, c.firstColumn, c.lastColumn, c.numRows, c.firstRow, c.lastRow);
    EXPECT_EQ(w.c1, c.c1);
    EXPECT_EQ(w.c2, c.c2);
    EXPECT_EQ(w.r1, c.r1);
    EXPECT_EQ(w.r2, c.r2);
    EXPECT_EQ(w.NodeCount(), c.nodes);
  }
}

}  // namespace
}  // namespace qev::postproc
