// The faster searches of big meshes against the plain search over everything.
#include "host/charts/field_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "host/charts/triangle_raster.h"

namespace qevhost {
namespace {

double BruteMedianNeighbourDistance(const MeshData& mesh) {
  std::vector<double> nearest;
  for (std::size_t a = 0; a < mesh.x.size(); ++a) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t b = 0; b < mesh.x.size(); ++b) {
      const double d = std::hypot(mesh.x[b] - mesh.x[a], mesh.y[b] - mesh.y[a]);
      if (d > 0.0) best = std::min(best, d);
    }
    if (std::isfinite(best)) nearest.push_back(best);
  }
  if (nearest.empty()) return 0.0;
  std::nth_element(nearest.begin(), nearest.begin() + nearest.size() / 2, nearest.end());
  return nearest[nearest.size() / 2];
}

// Nodes bunched and spread unevenly, so that the nearest node often lies
// beyond the first ring of buckets.
TEST(MedianNeighbourDistance, FindsTheNearestNodeOnUnevenMeshes) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int round = 0; round < 12; ++round) {
    MeshData mesh;
    const int count = 50 + round * 40;
    for (int n = 0; n < count; ++n) {
      const double u = unit(random), v = unit(random);
      // Squared coordinates crowd one corner; every third round a flat strip.
      mesh.x.push_back(1000 * u * u);
      mesh.y.push_back(round % 3 == 0 ? 5 * v : 700 * v * v * v);
    }
    if (round % 4 == 1) mesh.x[3] = mesh.x[2], mesh.y[3] = mesh.y[2];  // a node given twice
    SCOPED_TRACE(round);
    EXPECT_DOUBLE_EQ(MedianNeighbourDistance(mesh), BruteMedianNeighbourDistance(mesh));
  }
}

TEST(MedianNeighbourDistance, KeepsItsRangeAtTheEndsOfTheDoubles) {
  MeshData far;  // squares of these distances overflow, and underflow
  far.x = {-1e300, 1e300, 1e300, 0.0, 1e-200};
  far.y = {0.0, 0.0, 3e299, 0.0, 0.0};
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(far), BruteMedianNeighbourDistance(far));
}

// A spread sample of a jittered mesh's nodes finds its spacing within a hair
// of every node's median; a regular mesh's exactly.
TEST(MedianNeighbourDistance, TellsABigMeshsSpacingFromASample) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> jitter(-2.0, 2.0);
  MeshData jittered, regular;
  for (int j = 0; j < 150; ++j) {
    for (int i = 0; i < 150; ++i) {
      jittered.x.push_back(10.0 * i + jitter(random));
      jittered.y.push_back(10.0 * j + jitter(random));
      regular.x.push_back(10.0 * i);
      regular.y.push_back(10.0 * j);
    }
  }
  const double every = MedianNeighbourDistance(jittered, jittered.x.size());
  EXPECT_NEAR(MedianNeighbourDistance(jittered, 2000), every, 0.02 * every);
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(regular, 2000), 10.0);
}

// Every pixel whose centre lies in a triangle, and no other, by testing each
// pixel of the image.
TEST(ForEachPixelIn, PaintsTheSamePixelsAsATestOfEveryPixel) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> place(-3.0, 23.0), offset(-4.0, 4.0);
  // Small triangles in and beyond the image, some corners on pixel centres
  // or on pixel edges.
  std::vector<Px> at;
  for (int t = 0; t < 300; ++t) {
    const Px first{place(random), place(random)};
    const double scale = t % 2 == 0 ? 0.1 : 1.0;
    for (int k = 0; k < 3; ++k) {
      Px p =
          k == 0 ? first : Px{first.x + scale * offset(random), first.y + scale * offset(random)};
      if ((t + k) % 5 == 0) p = {std::round(p.x) + 0.5, std::round(p.y) + 0.5};
      if ((t + k) % 7 == 0) p = {std::round(p.x), std::round(p.y)};
      at.push_back(p);
    }
  }
  constexpr int kWidth = 20, kHeight = 17;
  const ImageNodes nodes(at, kWidth, kHeight);
  for (int32_t t = 0; t + 2 < static_cast<int32_t>(at.size()); t += 3) {
    const std::array<int32_t, 3> corners = {t, t + 1, t + 2};
    std::set<std::pair<int, int>> painted;
    ForEachPixelIn(nodes, corners, [&](int x, int y, const std::array<double, 3>&) {
      painted.insert({x, y});
    });
    const Px a = at[t], b = at[t + 1], c = at[t + 2];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    std::set<std::pair<int, int>> expected;
    for (int y = 0; y < kHeight && std::abs(area) > 1e-12; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double w0 = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
        const double w1 = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
        if (w0 >= -1e-9 && w1 >= -1e-9 && 1.0 - w0 - w1 >= -1e-9) expected.insert({x, y});
      }
    }
    SCOPED_TRACE(t);
    EXPECT_EQ(painted, expected);
  }
}

}  // namespace
}  // namespace qevhost
