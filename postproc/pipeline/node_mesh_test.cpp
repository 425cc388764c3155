/*
 * Checks node placement and triangulation on grids small enough to work out by hand, and uses
 * larger sizes only for the triangle count and the range of the indices.
 */
#include "postproc/pipeline/node_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace qev::postproc {
namespace {

// Copies the array into a vector, which gtest can compare and print whole.
template <class T>
std::vector<T> Elements(const LargeArray<T>& array) {
  return {array.begin(), array.end()};
}

TEST(PlaceNodes, CellCentresRowsOuterColumnsInner) {
  const double columns[] = {0, 10, 30};
  const double rows[] = {100, 90, 70};  // decreasing, as a grid may run
  const NodeCoordinates nodes = PlaceNodes(columns, rows, 0.0);
  // The columns 0 to 10 and 10 to 30 have their centres at 5 and 20, and the pair repeats for each
  // row.
  EXPECT_EQ(Elements(nodes.x), (std::vector<double>{5, 20, 5, 20}));
  EXPECT_EQ(Elements(nodes.y), (std::vector<double>{95, 95, 80, 80}));
}

TEST(PlaceNodes, TurnsTheCentresAboutTheOriginByTheGridAngle) {
  const double columns[] = {0, 2, 4};
  const double rows[] = {0, 2};
  const NodeCoordinates nodes = PlaceNodes(columns, rows, std::numbers::pi / 2);
  ASSERT_EQ(nodes.x.size(), 2u);
  // (1, 1) and (3, 1) turned a quarter: (-1, 1) and (-1, 3).
  EXPECT_NEAR(nodes.x[0], -1, 1e-12);
  EXPECT_NEAR(nodes.y[0], 1, 1e-12);
  EXPECT_NEAR(nodes.x[1], -1, 1e-12);
  EXPECT_NEAR(nodes.y[1], 3, 1e-12);

  const double angle = 0.3;
  const NodeCoordinates small = PlaceNodes(columns, rows, angle);
  // Node 1 is the centre (3, 1), here turned by an angle whose sine and cosine are both far from 0
  // and 1.
  EXPECT_DOUBLE_EQ(small.x[1], 3 * std::cos(angle) - 1 * std::sin(angle));
  EXPECT_DOUBLE_EQ(small.y[1], 3 * std::sin(angle) + 1 * std::cos(angle));
}

TEST(Triangulate, TwoTrianglesPerSquareInNodeOrder) {
  // 3 columns x 2 rows: nodes 0 1 2 / 3 4 5.
  const Triangles t = Triangulate(3, 2);
  // Read down the three arrays: nodes 0 and 1 give (0, 1, 3) and (1, 2, 4), nodes 4 and 5 give (4,
  // 3, 1) and (5, 4, 2).
  EXPECT_EQ(Elements(t.first), (std::vector<int32_t>{0, 1, 4, 5}));
  EXPECT_EQ(Elements(t.second), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Elements(t.third), (std::vector<int32_t>{3, 4, 1, 2}));
}

TEST(Triangulate, CountsAndTheDegenerateWindows) {
  struct Case {
    int32_t columns, rows;
    std::size_t triangles;
  };
  // The size 2 x 2 is the smallest that has a square, and so the smallest with triangles.
  for (const Case c : {Case{50, 40, 2 * 49 * 39}, Case{1, 40, 0}, Case{50, 1, 0}, Case{1, 1, 0},
                       Case{0, 5, 0}, Case{2, 2, 2}}) {
    const Triangles t = Triangulate(c.columns, c.rows);
    EXPECT_EQ(t.size(), c.triangles) << c.columns << " x " << c.rows;
    EXPECT_EQ(t.second.size(), c.triangles);
    EXPECT_EQ(t.third.size(), c.triangles);
    for (std::size_t k = 0; k < t.size(); ++k)
      for (const int32_t n : {t.first[k], t.second[k], t.third[k]})
        ASSERT_TRUE(n >= 0 && n < c.columns * c.rows);
  }
}

}  // namespace
}  // namespace qev::postproc
