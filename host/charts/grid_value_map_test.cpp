#include "host/charts/grid_value_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "host/charts/png_image.h"
#include "host/charts/svg_check.h"

namespace qevhost {
namespace {

using testing::Count;
using testing::Group;

Grid Placed(int32_t rows, int32_t columns, double dx, double dy, std::optional<double> degrees) {
  Grid grid;
  const qev::Status uniform = grid.SetUniform(rows, columns, dx, dy, degrees);
  EXPECT_TRUE(uniform.ok()) << uniform.error;
  std::vector<double> xs, ys;
  for (int32_t c = 0; c <= columns; ++c) xs.push_back(512000.0 + c * dx);
  for (int32_t r = 0; r <= rows; ++r) ys.push_back(5125000.0 + r * dy);
  const qev::Status byColumns = grid.SetColumnPositions(xs);
  EXPECT_TRUE(byColumns.ok()) << byColumns.error;
  const qev::Status byRows = grid.SetRowPositions(ys);
  EXPECT_TRUE(byRows.ok()) << byRows.error;
  return grid;
}

// The mean of the points of each path of the blocks group, in order.
std::vector<Px> PathCentres(std::string_view svg) {
  std::vector<Px> centres;
  const std::string_view blocks = Group(svg, "class=\"blocks\"");
  for (std::size_t at = blocks.find(" d=\""); at != std::string_view::npos;
       at = blocks.find(" d=\"", at + 1)) {
    const std::string d(blocks.substr(at + 4, blocks.find('"', at + 4) - at - 4));
    Px sum{0, 0};
    int n = 0;
    for (const char* p = d.c_str(); *p != '\0';) {
      if (*p == 'M' || *p == 'L') {
        char* end = nullptr;
        sum.x += std::strtod(p + 1, &end);
        sum.y += std::strtod(end, &end);
        ++n;
        p = end;
      } else {
        ++p;
      }
    }
    centres.push_back({sum.x / n, sum.y / n});
  }
  return centres;
}

// Column 1 holds 1 and column 2 holds 2: where the two land tells whether
// the grid's turn and placement reached the picture.
TEST(GridValueMap, BlocksLandWhereTheTurnedGridPutsThem) {
  struct Case {
    std::optional<double> degrees;
    double dx, dy;  // pixels from column 1's centre to column 2's, as signs
  } cases[] = {{std::nullopt, 1, 0}, {90.0, 0, -1}, {180.0, -1, 0}, {-90.0, 0, 1}};
  for (const Case& c : cases) {
    const Grid grid = Placed(1, 2, 100, 50, c.degrees);
    const std::string svg = DrawGridValueMap(grid, {"Zone", {1, 2}, "m"});
    const std::vector<Px> centres = PathCentres(svg);
    ASSERT_EQ(centres.size(), 2u) << svg;
    const double across = std::hypot(centres[1].x - centres[0].x, centres[1].y - centres[0].y);
    EXPECT_GT(across, 50.0);
    EXPECT_NEAR((centres[1].x - centres[0].x) / across, c.dx, 1e-6) << c.degrees.value_or(0);
    EXPECT_NEAR((centres[1].y - centres[0].y) / across, c.dy, 1e-6) << c.degrees.value_or(0);
    EXPECT_EQ(svg.find("e+06"), std::string::npos) << "world ticks as whole numbers";
  }
}

TEST(GridValueMap, BlocksWithoutAValueAreBlankAndCounted) {
  const Grid grid = Placed(2, 3, 100, 100, std::nullopt);
  const std::string svg =
      DrawGridValueMap(grid, {"Kx Unit1", {1.5, NAN, 2.5, 3.5, 1e30, 4.25}, "ft"});
  EXPECT_EQ(testing::XmlProblem(svg), "");
  // Four blocks with a value, no two alike in a row: four runs, none for the blank ones.
  EXPECT_EQ(Count(Group(svg, "class=\"blocks\""), "M"), 4u);
  EXPECT_NE(svg.find(">no value:<"), std::string::npos);
  EXPECT_NE(svg.find(">2 blocks<"), std::string::npos);
  EXPECT_NE(svg.find(">Kx Unit1 on the grid, 2 rows x 3 columns<"), std::string::npos);
  EXPECT_NE(svg.find(">x (ft)<"), std::string::npos);
  EXPECT_NE(svg.find("class=\"scale-bar\""), std::string::npos);
  EXPECT_NE(svg.find("class=\"north-arrow\""), std::string::npos);

  const std::string none = DrawGridValueMap(grid, {"Nothing", std::vector<double>(6, NAN), ""});
  EXPECT_EQ(testing::XmlProblem(none), "");
  EXPECT_EQ(Count(Group(none, "class=\"blocks\""), "M"), 0u);
  EXPECT_NE(none.find(">6 blocks<"), std::string::npos);
}

// A few whole numbers each get a colour and a line of the legend; more, or
// a fraction among them, get classes between rounded levels.
TEST(GridValueMap, FewWholeNumbersGetAColourEach) {
  const Grid grid = Placed(1, 13, 100, 100, std::nullopt);
  std::vector<double> ibound = {-1, 0, 1, 1, 0, 0, -1, 1, 1, 1, 0, 0, 1};
  std::vector<double> many(13);
  for (std::size_t k = 0; k < many.size(); ++k) many[k] = static_cast<double>(k);
  std::vector<double> fraction = ibound;
  fraction[4] = 0.5;
  struct Case {
    std::vector<double>* values;
    std::size_t swatches;  // of the legend: one per number, else none
  } cases[] = {{&ibound, 3}, {&many, 0}, {&fraction, 0}};
  for (const Case& c : cases) {
    const std::string svg = DrawGridValueMap(grid, {"IBOUND Unit1", *c.values, ""});
    const std::string_view legend = Group(svg, "class=\"legend\"");
    // A swatch per number, or the outlined column of classes.
    EXPECT_EQ(Count(legend, "height=\"12\""), c.swatches);
    EXPECT_EQ(Count(legend, "fill=\"none\""), c.swatches == 0 ? 1u : 0u);
    if (c.swatches > 0) {
      EXPECT_LT(legend.find(">1<"), legend.find(">0<"));
      EXPECT_LT(legend.find(">0<"), legend.find(">-1<"));
    }
  }
}

TEST(GridValueMap, ANoisyFieldIsPaintedAsAnImageAndZonesStayShapes) {
  const Grid grid = Placed(500, 600, 10, 10, 30.0);
  std::vector<double> values(grid.NumRows() * static_cast<std::size_t>(grid.NumColumns()));
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = std::sin(k * 0.7) * (k % 7);
  const std::string svg = DrawGridValueMap(grid, {"Noise", values, "m"});
  EXPECT_EQ(testing::XmlProblem(svg), "");
  if (CanEncodePng()) {
    EXPECT_EQ(Count(svg, "<image"), 1u);
    EXPECT_EQ(Count(svg, "<path"), 0u) << "no block drawn as a shape";
    EXPECT_LT(svg.size(), 2000000u);
  }
  // Two zones over as many blocks are two runs a row: shapes, and small.
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = k % 600 < 250 ? 1 : 2;
  const std::string zones = DrawGridValueMap(grid, {"Zone", values, "m"});
  EXPECT_EQ(Count(zones, "<image"), 0u);
  EXPECT_LT(zones.size(), 200000u);
}

TEST(GridValueMap, NoTextLeavesThePictureAtAnySize) {
  const Grid grid = Placed(40, 50, 100, 100, 30.0);
  std::vector<double> values(2000);
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = 5125000.0 + k * 0.37;
  for (const PictureSize size : {PictureSize{400, 300}, PictureSize{1000, 760}}) {
    const std::string svg =
        DrawGridValueMap(grid, {"Elev Top Unit1 of a long parameter name", values, "m"}, size);
    EXPECT_EQ(testing::TextsOutside(svg, size.width, size.height), std::vector<std::string>{})
        << size.width;
  }
}

}  // namespace
}  // namespace qevhost
