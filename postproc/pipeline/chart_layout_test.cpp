/*
 * Checks raster sizes, chart tiles and the cross section against rectangles worked out by hand.
 * Window extents are given as first and last x, then first and last y. Falling positions are
 * tested for both placements, because tiles start at the first boundary while a cross section
 * moves to the lower one.
 */
#include "postproc/pipeline/chart_layout.h"

#include <gtest/gtest.h>

namespace qev::postproc {
namespace {

void ExpectRect(const ChartRect& r, double x, double y, double w, double h) {
  // Compared within a few units in the last place, as 0.9 and 0.05 have no exact binary form.
  EXPECT_DOUBLE_EQ(r.x, x);
  EXPECT_DOUBLE_EQ(r.y, y);
  EXPECT_DOUBLE_EQ(r.width, w);
  EXPECT_DOUBLE_EQ(r.height, h);
}

TEST(RasterSize, CeilingOfTheSquareRoot) {
  const int32_t expected[] = {0, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4};
  for (int32_t m = 0; m <= 10; ++m) EXPECT_EQ(RasterSize(m), expected[m]) << m;
}

TEST(LayOutCharts, OneChartFillsNinetyPercentWithTheMarginLow) {
  const ChartLayout layout = LayOutCharts({0, 5000, 0, 4000}, 1);
  ExpectRect(layout.Tile(0), 250, 200, 4500, 3600);
}

TEST(LayOutCharts, FourChartsMakeATwoByTwoRaster) {
  // The extent of 2000 by 1000 gives tiles of 1000 by 500. Chart 1 starts at 100 + 1.05 * 1000 =
  // 1150.
  const ChartLayout layout = LayOutCharts({100, 2100, 50, 1050}, 4);
  EXPECT_EQ(layout.per, 2);
  ExpectRect(layout.Tile(0), 150, 75, 900, 450);
  ExpectRect(layout.Tile(1), 1150, 75, 900, 450);
  ExpectRect(layout.Tile(2), 150, 575, 900, 450);
  ExpectRect(layout.Tile(3), 1150, 575, 900, 450);
}

TEST(LayOutCharts, FiveChartsLeaveTheThirdRasterRowEmpty) {
  const ChartLayout layout = LayOutCharts({0, 900, 0, 900}, 5);
  EXPECT_EQ(layout.per, 3);
  for (int32_t k = 0; k < 5; ++k) {
    const ChartRect r = layout.Tile(k);
    // Tiles are 300 wide and high, so raster row 2 would begin at 600.
    EXPECT_DOUBLE_EQ(r.x, (k % 3 + 0.05) * 300) << k;
    EXPECT_DOUBLE_EQ(r.y, (k / 3 + 0.05) * 300) << k;
    EXPECT_LT(r.y, 600) << "nothing in raster row 2";
  }
}

TEST(LayOutCharts, DecreasingPositionsGiveNonNegativeExtentsFromTheFirstBoundary) {
  const ChartLayout layout = LayOutCharts({5000, 0, 4000, 0}, 1);
  // The margin is added to the first boundary: 5000 + 250 and 4000 + 200.
  ExpectRect(layout.Tile(0), 5250, 4200, 4500, 3600);
}

TEST(PlaceCrossSection, OneChartOverTheExtentWithItsLineAcrossTheMiddle) {
  const CrossSectionPlacement s = PlaceCrossSection({0, 5000, 0, 4000});
  ExpectRect(s.rect, 250, 200, 4500, 3600);
  EXPECT_DOUBLE_EQ(s.x1, 250);
  EXPECT_DOUBLE_EQ(s.y1, 2000);
  EXPECT_DOUBLE_EQ(s.x2, 4750);
  EXPECT_DOUBLE_EQ(s.y2, 2000);
}

TEST(PlaceCrossSection, DecreasingPositionsMoveTheOriginToTheLowerCoordinate) {
  // Columns run from 5000 down to 0, rows upwards from 0 to 4000.
  const CrossSectionPlacement s = PlaceCrossSection({5000, 0, 0, 4000});
  ExpectRect(s.rect, 250, 200, 4500, 3600);
  EXPECT_DOUBLE_EQ(s.x1, 250);
  EXPECT_DOUBLE_EQ(s.x2, 4750);

  const CrossSectionPlacement both = PlaceCrossSection({5000, 0, 4000, 0});
  // The same rectangle as for rising positions, now with both axes flipped.
  ExpectRect(both.rect, 250, 200, 4500, 3600);
  EXPECT_DOUBLE_EQ(both.y1, 2000);
}

}  // namespace
}  // namespace qev::postproc
