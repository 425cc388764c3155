// The self-crossing check against every pair of edges, on random outlines
// that often cross, touch and overlap, and on long outlines made to defeat a
// sweep (a thin strip, a zigzag whose edges all overlap in x) with and
// without one crossing.
#include "host/model/plane_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "host/model/site_object.h"

namespace qevhost {
namespace {

bool EveryPairCrossing(const std::vector<Vertex>& v) {
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (SegmentsIntersect(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) return true;
    }
  return false;
}

// Small whole numbers make many touches and overlaps: 3000 outlines with
// vertices that may repeat, then 2000 of distinct vertices, half of them
// around a centre so that many are simple, some thin.
std::vector<Vertex> RandomOutline(std::mt19937& random, int round) {
  std::uniform_int_distribution<int> at(0, 9);
  std::vector<Vertex> outline;
  if (round < 3000) {
    outline.resize(static_cast<std::size_t>(4 + round % 6));
    for (Vertex& v : outline) v = {double(at(random) % 7), double(at(random) % 7)};
    return outline;
  }
  std::set<std::pair<int, int>> used;
  const std::size_t size = 4 + static_cast<std::size_t>(round % 24);  // of 30 places at least
  while (outline.size() < size) {
    const int x = at(random), y = at(random) % (round % 2 == 0 ? 10 : 3);
    if (used.insert({x, y}).second) outline.push_back({double(x), double(y)});
  }
  if (round % 4 < 2) {
    const Vertex c{4.3, round % 2 == 0 ? 4.6 : 1.1};
    std::sort(outline.begin(), outline.end(), [&](Vertex a, Vertex b) {
      return std::atan2(a.y - c.y, a.x - c.x) < std::atan2(b.y - c.y, b.x - c.x);
    });
  }
  return outline;
}

TEST(OutlineCrossesItself, AgreesWithEveryPairOfEdges) {
  std::mt19937 random(7);
  int crossing = 0, simple = 0;
  for (int round = 0; round < 5000; ++round) {
    const std::vector<Vertex> outline = RandomOutline(random, round);
    const bool expected = EveryPairCrossing(outline);
    (expected ? crossing : simple) += round >= 3000;
    ASSERT_EQ(OutlineCrossesItself(outline), expected) << "round " << round;
  }
  EXPECT_GT(crossing, 300);
  EXPECT_GT(simple, 300);
}

TEST(OutlineCrossesItself, LongStripsAndZigzags) {
  const int n = 5000;
  std::vector<Vertex> strip, zigzag;
  for (int k = 0; k < n; ++k) strip.push_back({double(k), 0});
  for (int k = n - 1; k >= 0; --k) strip.push_back({double(k) + 0.5, 1});
  // Teeth between x = 0 and x = 1 climbing up, and a straight back.
  for (int k = 0; k < n; ++k) zigzag.push_back({double(k % 2), double(k)});
  zigzag.push_back({-1, double(n)});
  zigzag.push_back({-1, 0});
  for (auto* outline : {&strip, &zigzag}) {
    EXPECT_FALSE(OutlineCrossesItself(*outline));
    // One vertex in the middle pulled across the far side.
    std::vector<Vertex> crossed = *outline;
    Vertex& v = crossed[n / 2];
    v = outline == &strip ? Vertex{v.x, 2} : Vertex{-2, v.y};
    EXPECT_TRUE(OutlineCrossesItself(crossed));
  }
}

TEST(ShapeProblem, SaysWhatIsWrongWithAPolygon) {
  const struct {
    std::vector<Vertex> outline;
    const char* problem;
  } cases[] = {
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ""},
      {{{0, 0}, {1, 0}, {1, 0}, {0, 1}},
       "vertex 3 repeats vertex 2 (the same point twice in a row)"},
      {{{0, 0}, {2, 0}, {1, 1}, {2, 2}, {1, 1}, {0, 2}},
       "vertex 5 is the same point as vertex 3, so the outline touches itself there"},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 0}},
       "the last vertex repeats the first; a polygon's outline closes by itself, so leave it out"},
      {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "the polygon's outline crosses itself"},
      {{{0, 0}, {1, 1}, {2, 2}}, "the polygon has no area"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShapeProblem(ObjectKind::Polygon, c.outline), c.problem);
  // Stray coordinates, of any kind of object.
  EXPECT_EQ(ShapeProblem(ObjectKind::Point, {{1e15, -1e15}}), "");
  EXPECT_EQ(ShapeProblem(ObjectKind::Point, {{1.8e19, 0}}),
            "vertex 1 has the coordinate 1.8e+19, more than 1e15 from 0");
  EXPECT_EQ(ShapeProblem(ObjectKind::Line, {{0, 0}, {1, -1e308}}),
            "vertex 2 has the coordinate -1e+308, more than 1e15 from 0");
}

TEST(OutlineCrossesItself, ALongSimpleOutlineIsTaken) {
  std::vector<Vertex> circle;
  for (int k = 0; k < 20000; ++k)
    circle.push_back(
        {1000 * std::cos(2 * M_PI * k / 20000), 1000 * std::sin(2 * M_PI * k / 20000)});
  EXPECT_FALSE(OutlineCrossesItself(circle));
  EXPECT_TRUE(PolygonHolds(circle, {0, 0}));
  EXPECT_FALSE(PolygonHolds(circle, {1001, 0}));
}

}  // namespace
}  // namespace qevhost
