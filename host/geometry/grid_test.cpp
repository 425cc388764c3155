/*
 * Checks Grid through its public methods: uniform and explicit boundaries, the conversion from
 * degrees to radians, the empty grid, and that refused input leaves the stored grid alone.
 */
#include "host/geometry/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qevhost {
namespace {

TEST(Grid, UniformSpacingStartsAtZeroAndCountsBoundariesFromZero) {
  Grid grid;
  const qev::Status made = grid.SetUniform(3, 4, 10.0, 5.0, std::nullopt);
  ASSERT_TRUE(made.ok()) << made.error;
  EXPECT_EQ(grid.NumRows(), 3);
  EXPECT_EQ(grid.NumColumns(), 4);
  // Boundary i lies at i times the spacing: 4 * 10 for the last column boundary, 3 * 5 for the
  // last row boundary; one index further gives nullopt.
  EXPECT_EQ(grid.NthColumnPos(0), 0.0);
  EXPECT_EQ(grid.NthColumnPos(4), 40.0);
  EXPECT_EQ(grid.NthRowPos(3), 15.0);
  EXPECT_EQ(grid.NthColumnPos(5), std::nullopt);
  EXPECT_EQ(grid.NthColumnPos(-1), std::nullopt);
  EXPECT_EQ(grid.NthRowPos(4), std::nullopt);
  EXPECT_EQ(grid.angle(), std::nullopt);
}

TEST(Grid, AngleIsGivenInDegreesAndKeptInRadians) {
  Grid grid;
  ASSERT_TRUE(grid.SetUniform(1, 1, 1.0, 1.0, 90.0).ok());
  ASSERT_TRUE(grid.angle().has_value());
  EXPECT_DOUBLE_EQ(*grid.angle(), std::numbers::pi / 2);
  ASSERT_TRUE(grid.SetAngleDegrees(std::nullopt).ok());
  EXPECT_EQ(grid.angle(), std::nullopt);
}

TEST(Grid, ExplicitPositionsMayDecrease) {
  Grid grid;
  // Blocks may differ in size: these rows are 10, 20 and 30 high.
  ASSERT_TRUE(grid.SetRowPositions({100.0, 90.0, 70.0, 40.0}).ok());
  ASSERT_TRUE(grid.SetColumnPositions({-5.0, 0.0}).ok());
  EXPECT_EQ(grid.NumRows(), 3);
  EXPECT_EQ(grid.NumColumns(), 1);
  EXPECT_EQ(grid.NthRowPos(0), 100.0);
  EXPECT_EQ(grid.NthRowPos(3), 40.0);
}

TEST(Grid, RefusesUnusableInputAndKeepsWhatItHad) {
  Grid grid;
  ASSERT_TRUE(grid.SetUniform(2, 2, 1.0, 1.0, std::nullopt).ok());
  // In order: no position, only one, a repeated one, a turn back, not a number, infinite.
  const std::vector<std::vector<double>> bad = {
      {}, {1.0}, {0.0, 1.0, 1.0}, {0.0, 2.0, 1.0}, {0.0, NAN}, {0.0, INFINITY}};
  for (const auto& positions : bad) {
    EXPECT_FALSE(grid.SetColumnPositions(positions).error.empty());
  }
  EXPECT_FALSE(grid.SetUniform(0, 2, 1.0, 1.0, std::nullopt).ok());
  EXPECT_FALSE(grid.SetUniform(2, Grid::kMaxBlocksPerDirection + 1, 1.0, 1.0, std::nullopt).ok());
  EXPECT_FALSE(grid.SetUniform(2, 2, 0.0, 1.0, std::nullopt).ok());
  // The angle is refused before the positions are replaced.
  EXPECT_FALSE(grid.SetUniform(2, 2, 1.0, 1.0, NAN).ok());
  // Each spacing is finite, but the boundary 2 * 1e308 overflows to infinity.
  EXPECT_FALSE(grid.SetUniform(2, 2, 1e308, 1e308, std::nullopt).ok());
  // Still the grid of the first SetUniform, after all the refusals above.
  EXPECT_EQ(grid.NumColumns(), 2);
  EXPECT_EQ(grid.NthColumnPos(2), 2.0);
}

TEST(Grid, EmptyGridHasNoBlocksAndNoBoundaries) {
  const Grid grid;
  EXPECT_EQ(grid.NumRows(), 0);
  EXPECT_EQ(grid.NumColumns(), 0);
  EXPECT_EQ(grid.NthRowPos(0), std::nullopt);
}

}  // namespace
}  // namespace qevhost
