// The self-crossing check against every pair of edges, on random outlines
// that often cross, and on one long outline that does not.
#include "host/model/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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

TEST(OutlineCrossesItself, AgreesWithEveryPairOfEdges) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> at(0, 6);  // small whole numbers: many touches and overlaps
  int crossing = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<Vertex> outline(static_cast<std::size_t>(4 + round % 6));
    for (Vertex& v : outline) v = {double(at(random)), double(at(random))};
    const bool expected = EveryPairCrossing(outline);
    crossing += expected;
    ASSERT_EQ(OutlineCrossesItself(outline), expected) << "round " << round;
  }
  EXPECT_GT(crossing, 100);
  EXPECT_LT(crossing, 3000);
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
