// The index of objects by grid block against brute force: every block is
// asked about every object with the plain geometric tests, on random shapes,
// on shapes whose vertices sit on block edges and on a rotated grid.
#include "host/expr/object_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace qevhost {
namespace {

struct Box4 {
  Vertex corner[4];  // in world coordinates, counter-clockwise
};

// The block's box in world coordinates, turned by the grid angle directly.
Box4 WorldBox(const Grid& grid, int32_t row, int32_t column) {
  // A grid without an angle counts as unturned.
  const double a = grid.angle().value_or(0.0);
  auto turn = [&](double x, double y) {
    return Vertex{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
  };
  // Rows and columns count from 1 but boundary positions from 0, so column 1 lies between
  // positions 0 and 1.
  const double x0 = *grid.NthColumnPos(column - 1), x1 = *grid.NthColumnPos(column);
  const double y0 = *grid.NthRowPos(row - 1), y1 = *grid.NthRowPos(row);
  return {{turn(x0, y0), turn(x1, y0), turn(x1, y1), turn(x0, y1)}};
}

// The midpoint of two opposite corners is the centre at any grid angle.
Vertex WorldCentre(const Box4& box) {
  return {(box.corner[0].x + box.corner[2].x) / 2, (box.corner[0].y + box.corner[2].y) / 2};
}

bool InsideBox(const Box4& box, Vertex p) {
  // A point on an edge has orientation 0 and is not rejected, so the box includes its outline.
  for (int k = 0; k < 4; ++k)
    if (Orientation(box.corner[k], box.corner[(k + 1) % 4], p) < 0) return false;
  return true;
}

// A segment meets a closed box when an end lies in it or it meets an edge.
bool BruteTouches(const Box4& box, Vertex a, Vertex b) {
  if (InsideBox(box, a) || InsideBox(box, b)) return true;
  for (int k = 0; k < 4; ++k)
    if (SegmentsIntersect(a, b, box.corner[k], box.corner[(k + 1) % 4])) return true;
  return false;
}

// The expected answer for Touching. A point is turned into the grid's axes and compared with the
// block's boundaries; a line or polygon counts when one of its edges meets the closed box. A
// polygon that surrounds the block without its outline reaching it does not count here, as only
// HoldingCentre lists it.
bool BruteObjectTouches(const Grid& grid, const Box4& box, int32_t row, int32_t column,
                        const SiteObject& o) {
  if (o.kind == ObjectKind::Point) {
    // Points belong to one block: each boundary to the block above it.
    const double a = grid.angle().value_or(0.0);
    const Vertex p = o.vertices[0];
    // Turns by the negative angle, which undoes the turn made in WorldBox.
    const double x = p.x * std::cos(a) + p.y * std::sin(a);
    const double y = -p.x * std::sin(a) + p.y * std::cos(a);
    // The range leaves out its upper end, so with boundaries 0, 10, 20 the value 10 belongs to
    // 10..20 alone. The last block also takes its upper end, or a point on the grid's outer edge
    // would have no block. Decreasing boundaries are swapped first.
    auto within = [](double v, double lo, double hi, bool last) {
      if (lo > hi) std::swap(lo, hi);
      return lo <= v && (v < hi || (last && v == hi));
    };
    const double x0 = *grid.NthColumnPos(column - 1), x1 = *grid.NthColumnPos(column);
    const double y0 = *grid.NthRowPos(row - 1), y1 = *grid.NthRowPos(row);
    // The last block is the one that reaches the greatest position, which is column 1 when the
    // positions decrease.
    const bool lastX =
        std::max(x0, x1) == std::max(*grid.NthColumnPos(0), *grid.NthColumnPos(grid.NumColumns()));
    const bool lastY =
        std::max(y0, y1) == std::max(*grid.NthRowPos(0), *grid.NthRowPos(grid.NumRows()));
    return within(x, x0, x1, lastX) && within(y, y0, y1, lastY);
  }
  const std::size_t n = o.vertices.size();
  // A polygon has an edge from its last vertex back to the first; a line does not.
  const std::size_t edges = o.kind == ObjectKind::Polygon ? n : n - 1;
  for (std::size_t e = 0; e < edges; ++e)
    if (BruteTouches(box, o.vertices[e], o.vertices[(e + 1) % n])) return true;
  return false;
}

// A star-shaped outline around a centre, so it never crosses itself.
SiteObject RandomPolygon(std::mt19937& random, double cx, double cy, double size, bool onGrid) {
  std::uniform_real_distribution<double> radius(0.2 * size, size);
  const int n = std::uniform_int_distribution<int>(3, 9)(random);
  SiteObject o{ObjectKind::Polygon, {}, {}, {}};
  for (int k = 0; k < n; ++k) {
    // The angle grows in equal steps while the radius varies from 0.2 to 1 times size.
    const double angle = 2 * M_PI * k / n;
    Vertex v{cx + radius(random) * std::cos(angle), cy + radius(random) * std::sin(angle)};
    if (onGrid) v = {std::round(v.x), std::round(v.y)};
    // Rounding can put two neighbouring vertices on the same spot; the second is left out.
    if (o.vertices.empty() || !(o.vertices.back() == v)) o.vertices.push_back(v);
  }
  // An empty vertex list tells RandomObjects to skip a polygon that rounding has spoiled.
  if (o.vertices.size() < 3 || !ShapeProblem(o.kind, o.vertices).empty()) o.vertices.clear();
  return o;
}

// Makes 40 shapes by turns: points, lines of 4 vertices and polygons. Positions reach a fifth of
// the extent beyond it on either side, so that objects partly or wholly off the grid can occur
// too. Rejected polygons are left out, so fewer than 40 may come back.
std::vector<SiteObject> RandomObjects(std::mt19937& random, double extent, bool onGrid) {
  std::uniform_real_distribution<double> at(-0.2 * extent, 1.2 * extent);
  auto place = [&] {
    // Braces evaluate from left to right, so x is drawn before y.
    Vertex v{at(random), at(random)};
    return onGrid ? Vertex{std::round(v.x), std::round(v.y)} : v;
  };
  std::vector<SiteObject> objects;
  for (int k = 0; k < 40; ++k) {
    const int kind = k % 3;
    if (kind == 0) {
      objects.push_back({ObjectKind::Point, {place()}, {}, {}});
    } else if (kind == 1) {
      SiteObject line{ObjectKind::Line, {place()}, {}, {}};
      for (int v = 0; v < 3; ++v) line.vertices.push_back(place());
      objects.push_back(line);
    } else {
      const Vertex c = place();
      SiteObject polygon = RandomPolygon(random, c.x, c.y, 0.3 * extent, onGrid);
      if (!polygon.vertices.empty()) objects.push_back(polygon);
    }
  }
  return objects;
}

// Compares whole lists block by block, so a missing, extra or repeated object fails, and so does a
// wrong order. Trying the objects by ascending number gives the drawing order that the index
// keeps. ASSERT_EQ leaves only this helper at the first difference, so the later rounds of a test
// still run.
void ExpectIndexMatchesBruteForce(const Grid& grid, const std::vector<SiteObject>& objects) {
  const ObjectIndex index(grid, objects);
  for (int32_t r = 1; r <= grid.NumRows(); ++r) {
    for (int32_t c = 1; c <= grid.NumColumns(); ++c) {
      const Box4 box = WorldBox(grid, r, c);
      const Vertex centre = WorldCentre(box);
      std::vector<int32_t> touching, holding;
      for (std::size_t o = 0; o < objects.size(); ++o) {
        if (BruteObjectTouches(grid, box, r, c, objects[o]))
          touching.push_back(static_cast<int32_t>(o));
        if (objects[o].kind == ObjectKind::Polygon && PolygonHolds(objects[o].vertices, centre))
          holding.push_back(static_cast<int32_t>(o));
      }
      const std::size_t block = index.frame().BlockOf(r, c);
      const auto gotTouching = index.Touching(block);
      const auto gotHolding = index.HoldingCentre(block);
      ASSERT_EQ(std::vector<int32_t>(gotTouching.begin(), gotTouching.end()), touching)
          << "row " << r << " column " << c;
      ASSERT_EQ(std::vector<int32_t>(gotHolding.begin(), gotHolding.end()), holding)
          << "row " << r << " column " << c;
    }
  }
}

// Makes square blocks of side dx. The check is an EXPECT because the ASSERT macros need a function
// that returns void.
Grid MakeGrid(int32_t rows, int32_t columns, double dx, std::optional<double> angle) {
  Grid grid;
  const qev::Status made = grid.SetUniform(rows, columns, dx, dx, angle);
  EXPECT_TRUE(made.ok()) << made.error;
  return grid;
}

TEST(ObjectIndex, MatchesBruteForceOnRandomShapes) {
  // A fixed seed makes a failure repeatable, while sharing the generator between the rounds gives
  // each round other shapes.
  std::mt19937 random(17);
  for (int round = 0; round < 5; ++round)
    ExpectIndexMatchesBruteForce(MakeGrid(12, 15, 10.0, std::nullopt),
                                 RandomObjects(random, 150.0, false));
}

TEST(ObjectIndex, MatchesBruteForceWithVerticesOnBlockEdges) {
  // Whole-number vertices on a grid of 1-unit blocks: every vertex lies on
  // block edges or corners, and many segments run along them.
  std::mt19937 random(23);
  // The extent of 12 matches the 12 columns; the 10 rows end earlier, so more shapes lie off the
  // grid in that direction.
  for (int round = 0; round < 5; ++round)
    ExpectIndexMatchesBruteForce(MakeGrid(10, 12, 1.0, std::nullopt),
                                 RandomObjects(random, 12.0, true));
}

// Here the world axes and the block edges differ, so the test depends on the index moving the
// vertices into the grid's frame. The shapes stay unrounded, which makes a vertex exactly on a
// boundary unlikely.
TEST(ObjectIndex, MatchesBruteForceOnARotatedGrid) {
  std::mt19937 random(31);
  for (int round = 0; round < 5; ++round)
    ExpectIndexMatchesBruteForce(MakeGrid(11, 9, 10.0, 27.0), RandomObjects(random, 100.0, false));
}

TEST(ObjectIndex, MatchesBruteForceOnUnevenDecreasingBoundaries) {
  Grid grid;
  // Column widths run from 5 to 30 and the positions fall while those of the rows rise. Rounded
  // vertices can land on boundaries such as 75 or 22.
  ASSERT_TRUE(grid.SetColumnPositions({100, 90, 75, 70, 40, 30, 5, 0}).ok());
  ASSERT_TRUE(grid.SetRowPositions({0, 3, 20, 22, 50, 80}).ok());
  std::mt19937 random(41);
  for (int round = 0; round < 5; ++round)
    ExpectIndexMatchesBruteForce(grid, RandomObjects(random, 90.0, true));
}

TEST(ObjectIndex, NearestMatchesBruteForce) {
  std::mt19937 random(47);
  const Grid grid = MakeGrid(14, 13, 10.0, 15.0);
  const std::vector<SiteObject> objects = RandomObjects(random, 130.0, false);
  const ObjectIndex index(grid, objects);
  for (int32_t r = 1; r <= grid.NumRows(); ++r) {
    for (int32_t c = 1; c <= grid.NumColumns(); ++c) {
      const Vertex centre = WorldCentre(WorldBox(grid, r, c));
      int32_t best = -1;
      double bestDistance = INFINITY;
      for (std::size_t o = 0; o < objects.size(); ++o) {
        const auto& v = objects[o].vertices;
        double d = INFINITY;
        if (objects[o].kind == ObjectKind::Polygon && PolygonHolds(v, centre)) d = 0;
        const std::size_t edges = objects[o].kind == ObjectKind::Polygon ? v.size() : v.size() - 1;
        // A point has 0 edges by this count, so max keeps one round, in which v[1 % 1] is v[0]
        // again: a segment of length zero.
        for (std::size_t e = 0; e < std::max<std::size_t>(edges, 1); ++e)
          d = std::min(d, SegmentDistance(centre, v[e], v[(e + 1) % v.size()]));
        // Accepting equal distances lets the later object win a tie. The 1e-9 absorbs rounding
        // between world coordinates here and grid coordinates in the index. Keeping the smaller
        // distance stops that allowance from adding up over several near ties.
        if (d <= bestDistance + 1e-9)
          best = static_cast<int32_t>(o), bestDistance = std::min(d, bestDistance);
      }
      EXPECT_EQ(index.Nearest(index.frame().BlockOf(r, c)), best) << "row " << r << " column " << c;
    }
  }
}

}  // namespace
}  // namespace qevhost

namespace qevhost {
namespace {

// The box spans 0 to 10 on both axes. Of the segment from -5 to 15 at height 5 only 0 to 10
// counts, hence 10; the diagonal keeps 10 along each axis, hence the root of 100 + 100.
TEST(BlockMeasures, LengthOfASegmentInsideABox) {
  const struct {
    Vertex a, b;
    double length;
  } cases[] = {
      {{-5, 5}, {15, 5}, 10.0},                  // across
      {{2, 2}, {8, 2}, 6.0},                     // inside
      {{-10, -10}, {20, 20}, std::sqrt(200.0)},  // corner to corner
      {{5, 5}, {5, 30}, 5.0},                    // from inside out
      {{-5, 12}, {15, 12}, 0.0},                 // passes above
      {{10, 0}, {10, 10}, 10.0},                 // on the right edge
      {{3, 3}, {3, 3}, 0.0},                     // no length
  };
  for (const auto& c : cases)
    EXPECT_NEAR(SegmentLengthInBox(c.a, c.b, 0, 0, 10, 10), c.length, 1e-12)
        << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

// The square shares 5..10 by 5..10 with the box, which is 25, and the same square listed clockwise
// must give 25 too, not -25. The small triangle has base 2 and height 2, so its area is 2.
TEST(BlockMeasures, AreaAPolygonSharesWithABox) {
  const std::vector<Vertex> square = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
  const std::vector<Vertex> around = {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}};
  const std::vector<Vertex> inside = {{2, 2}, {4, 2}, {3, 4}};
  const std::vector<Vertex> clockwise = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};
  const std::vector<Vertex> away = {{20, 20}, {30, 20}, {30, 30}};
  // Not convex: the triangle (10, 10), (5, 2), (0, 10) is cut from the box, with base 10 and depth
  // 8, which takes 40 from 100.
  const std::vector<Vertex> notch = {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};
  EXPECT_NEAR(PolygonAreaInBox(square, 0, 0, 10, 10), 25.0, 1e-12);
  EXPECT_NEAR(PolygonAreaInBox(around, 0, 0, 10, 10), 100.0, 1e-12);
  EXPECT_NEAR(PolygonAreaInBox(inside, 0, 0, 10, 10), 2.0, 1e-12);
  EXPECT_NEAR(PolygonAreaInBox(clockwise, 0, 0, 10, 10), 25.0, 1e-12);
  EXPECT_NEAR(PolygonAreaInBox(away, 0, 0, 10, 10), 0.0, 1e-12);
  EXPECT_NEAR(PolygonAreaInBox(notch, 0, 0, 10, 10), 100.0 - 40.0, 1e-12);
}

}  // namespace
}  // namespace qevhost
