// The nearest search against every item, with ties (points on a lattice, many
// at one distance) and with one stray item far away, which once made every
// query scan all items.
#include "host/expr/nearest_search.h"

#include <gtest/gtest.h>

#include <random>

namespace qevhost {
namespace {

TEST(NearestSearch, AgreesWithEveryItemWithTiesAndAStray) {
  for (double stray : {0.0, 1e12, -1e15}) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> at(0, 40);
    std::vector<std::pair<Vertex, Vertex>> items;
    NearestSearch search;
    for (int k = 0; k < 300; ++k) {
      const Vertex a{double(at(random)), double(at(random))};
      const Vertex b = k % 2 == 0 ? a : Vertex{a.x + at(random) % 5, a.y - at(random) % 3};
      items.emplace_back(a, b);
    }
    if (stray != 0) items.emplace_back(Vertex{stray, 3}, Vertex{stray, -stray});
    for (std::size_t k = 0; k < items.size(); ++k)
      search.Add(static_cast<int32_t>(k), items[k].first, items[k].second);
    search.Finish();
    for (int q = 0; q < 2000; ++q) {
      const Vertex p{at(random) * 1.25 - 5, at(random) * 1.25 - 5};
      int32_t best = -1;
      double bestDistance = INFINITY;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const double d = SegmentDistance(p, items[k].first, items[k].second);
        if (d <= bestDistance) best = static_cast<int32_t>(k), bestDistance = d;
      }
      double distance = 0;
      ASSERT_EQ(search.Nearest(p, &distance), best) << p.x << " " << p.y;
      ASSERT_EQ(distance, bestDistance);
    }
  }
  NearestSearch none;
  none.Finish();
  EXPECT_EQ(none.Nearest({0, 0}), -1);
}

}  // namespace
}  // namespace qevhost
