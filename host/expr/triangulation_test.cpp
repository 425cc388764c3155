// The triangulation against what makes it Delaunay, on the point sets that
// defeat floating-point tests: every triangle turns left, no point lies
// inside any triangle's circle, every edge is used once each way at most,
// the edges used one way only are hull edges, every point is a corner
// (Euler's count) and the triangles' area is the hull's.
#include "host/expr/triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "host/expr/convex_hull_fixture.h"
#include "host/expr/triangulation_predicates.h"

namespace qevhost {
namespace {

double HullArea(const std::vector<Vertex>& points) {
  const std::vector<Vertex> hull = ConvexHull(points);
  double area = 0;
  for (std::size_t i = 0; i < hull.size(); ++i)
    area += Orientation(hull[0], hull[i], hull[(i + 1) % hull.size()]) / 2;
  return area;
}

// The Delaunay rules for the distinct points of `points`.
void ExpectDelaunay(const std::vector<Vertex>& points, const std::vector<Triangle>& triangles) {
  std::vector<Vertex> distinct;
  std::map<std::pair<double, double>, int32_t> first;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (first.try_emplace({points[i].x, points[i].y}, static_cast<int32_t>(i)).second)
      distinct.push_back(points[i]);
  const auto at = [&](int32_t i) { return points[static_cast<std::size_t>(i)]; };
  std::set<std::pair<int32_t, int32_t>> directed;
  std::set<int32_t> corners;
  double area = 0;
  for (const Triangle& t : triangles) {
    ASSERT_EQ(t[0], std::min({t[0], t[1], t[2]}));
    ASSERT_GT(OrientationSign(at(t[0]), at(t[1]), at(t[2])), 0);
    area += Orientation(at(t[0]), at(t[1]), at(t[2])) / 2;
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(first.at({at(t[k]).x, at(t[k]).y}), t[k]) << "a repeated point used twice";
      ASSERT_TRUE(directed.insert({t[k], t[(k + 1) % 3]}).second) << "two triangles overlap";
      corners.insert(t[k]);
    }
    for (const Vertex& p : distinct)
      ASSERT_LE(InCircleSign(at(t[0]), at(t[1]), at(t[2]), p), 0) << "a point inside a circle";
  }
  int32_t hullEdges = 0;
  for (const auto& [a, b] : directed) {
    if (directed.count({b, a}) != 0) continue;
    ++hullEdges;
    for (const Vertex& p : distinct)
      ASSERT_GE(OrientationSign(at(a), at(b), p), 0) << "an outer edge that is not on the hull";
  }
  EXPECT_EQ(corners.size(), distinct.size());
  EXPECT_EQ(std::ssize(triangles), 2 * std::ssize(distinct) - 2 - hullEdges);
  const double hull = HullArea(distinct);
  EXPECT_NEAR(area, hull, 1e-9 * hull);
}

std::vector<Vertex> Random(int count, double width, double height, Vertex offset, int seed) {
  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_real_distribution<double> x(0.0, width), y(0.0, height);
  std::vector<Vertex> points;
  for (int k = 0; k < count; ++k) points.push_back({offset.x + x(random), offset.y + y(random)});
  return points;
}

std::vector<Vertex> Circle(int count, double radius, Vertex centre) {
  std::vector<Vertex> points;
  for (int k = 0; k < count; ++k)
    points.push_back({centre.x + radius * std::cos(2 * M_PI * k / count),
                      centre.y + radius * std::sin(2 * M_PI * k / count)});
  return points;
}

std::vector<Vertex> Lattice(int columns, int rows, double step, Vertex offset) {
  std::vector<Vertex> points;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) points.push_back({offset.x + i * step, offset.y + j * step});
  return points;
}

TEST(Triangulate, IsDelaunayOnDegenerateThinAndFarOffsetSets) {
  const struct {
    const char* name;
    std::function<std::vector<Vertex>()> points;
  } cases[] = {
      {"64 on a circle and its centre",
       [] {
         auto p = Circle(64, 100, {0, 0});
         p.push_back({0, 0});
         return p;
       }},
      {"500 on a circle far from the origin",
       [] {
         return Circle(500, 250, {512345.6, 6.1e6});
       }},
      {"12 exactly on one circle and its centre",
       [] {
         std::vector<Vertex> p{{0, 0}};
         for (double s : {-1.0, 1.0})
           for (const Vertex v : std::initializer_list<Vertex>{{5, 0}, {3, 4}, {4, 3}})
             p.push_back({s * v.x, s * v.y}), p.push_back({-s * v.y, s * v.x});
         return p;
       }},
      {"a 20 x 20 lattice",
       [] {
         return Lattice(20, 20, 1, {0, 0});
       }},
      {"a lattice of steps 0.1 in map coordinates",
       [] {
         return Lattice(25, 16, 0.1, {4e5, 5e6});
       }},
      {"a line and one point off it",
       [] {
         auto p = Lattice(50, 1, 1, {0, 0});
         p.push_back({25, 1});
         return p;
       }},
      {"a zigzag line",
       [] {
         std::vector<Vertex> p;
         for (int k = 0; k < 400; ++k) p.push_back({k * 0.5, (k % 2) * 0.3});
         return p;
       }},
      {"300 random points",
       [] {
         return Random(300, 100, 100, {0, 0}, 53);
       }},
      {"300 random points in a 1000:1 box",
       [] {
         return Random(300, 1000, 1, {0, 0}, 7);
       }},
      {"600 random points in map coordinates",
       [] {
         return Random(600, 1000, 1000, {512000, 6100000}, 11);
       }},
      {"200 random points, each given twice",
       [] {
         auto p = Random(200, 10, 10, {0, 0}, 3);
         auto twice = p;
         twice.insert(twice.end(), p.rbegin(), p.rend());
         return twice;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vertex> points = c.points();
    ExpectDelaunay(points, Triangulate(points));
  }
}

TEST(Triangulate, NoTriangleWithoutArea) {
  const std::vector<Vertex> cases[] = {
      {},
      {{1, 1}, {2, 2}},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
      {{0, 0}, {0, 0}, {1, 0}, {1, 0}},
      {{0, 0}, {1, 2}, {2, 4}, {NAN, 1}, {INFINITY, 0}},
  };
  for (const auto& points : cases) EXPECT_TRUE(Triangulate(points).empty());
  // The points that are not finite are left out, the others triangulated.
  EXPECT_EQ(Triangulate({{0, 0}, {NAN, 5}, {1, 0}, {0, 1}}), (std::vector<Triangle>{{0, 2, 3}}));
}

// Points a tiny step from the line y = x through (12, 12) and (24, 24):
// plain floating point gets many of these signs wrong.
TEST(Predicates, OrientationIsExactNearALine) {
  const double u = std::ldexp(1.0, -53);
  for (int i = 0; i < 64; ++i)
    for (int j = 0; j < 64; ++j) {
      const Vertex p{0.5 + i * u, 0.5 + j * u};
      ASSERT_EQ(OrientationSign(p, {12, 12}, {24, 24}), (j > i) - (j < i)) << i << " " << j;
    }
}

// The circle x^2 + y^2 = 625 through (25, 0), (0, 25), (-25, 0), and points a
// few units in the last place from (15, 20) on it.
TEST(Predicates, InCircleIsExactNearACircle) {
  const double u = std::ldexp(1.0, -48);
  for (int i = -8; i <= 8; ++i)
    for (int j = -8; j <= 8; ++j) {
      const Vertex d{15 + i * u, 20 + j * u};
      // 625 - |d|^2 over u^2, whose sign is the answer.
      const double scaled = -(30.0 * i + 40.0 * j) / u - (i * i + j * j);
      ASSERT_EQ(InCircleSign({25, 0}, {0, 25}, {-25, 0}, d), (scaled > 0) - (scaled < 0))
          << i << " " << j;
    }
}

// Nearly cocircular points whose differences are not exact in doubles: every
// faster stage agrees with exact arithmetic alone.
TEST(Predicates, InCircleStagesAgreeWithExactArithmetic) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> angle(0, 2 * M_PI), scale(-30, 30);
  int zero = 0;
  for (int k = 0; k < 20000; ++k) {
    const double r = std::pow(10.0, scale(random) / 10), cx = 1e5 * scale(random), cy = r / 3;
    Vertex v[4];
    for (Vertex& p : v) {
      const double a = angle(random);
      p = {cx + r * std::cos(a), cy + r * std::sin(a)};
    }
    const int exact = InCircleSignExactly(v[0], v[1], v[2], v[3]);
    ASSERT_EQ(InCircleSign(v[0], v[1], v[2], v[3]), exact) << k;
    zero += exact == 0;
  }
  // Rounded to doubles, such points almost never lie on one circle exactly.
  EXPECT_LT(zero, 100);
}

}  // namespace
}  // namespace qevhost
