// The convex hull of points for tests of the triangulation, counter-clockwise
// without points on its edges, by the monotone chain on the exact
// orientation test.
#pragma once

#include <algorithm>
#include <vector>

#include "host/expr/triangulation_predicates.h"

namespace qevhost {

inline std::vector<Vertex> ConvexHull(std::vector<Vertex> points) {
  std::sort(points.begin(), points.end(),
            [](Vertex a, Vertex b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vertex> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const Vertex& p : points) {
      while (hull.size() >= start + 2 &&
             OrientationSign(hull[hull.size() - 2], hull.back(), p) <= 0)
        hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

}  // namespace qevhost
