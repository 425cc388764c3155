#include "host/charts/triangle_neighbours.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace qevhost {

std::vector<int32_t> TriangleNeighbours(const TriangleList& triangles) {
  const std::size_t sides = triangles.size() * 3;
  const auto ends = [&](std::size_t side) {
    const Corners c = triangles[side / 3];
    // By value: minmax's references would outlive the corners.
    return std::pair<int32_t, int32_t>(std::minmax(c[side % 3], c[(side + 1) % 3]));
  };
  // The sides grouped by their lower node, so that each group is small: the
  // side numbers alone, their higher nodes looked up group by group.
  int32_t highest = -1;
  for (const Corners c : triangles) highest = std::max({highest, c[0], c[1], c[2]});
  std::vector<uint32_t> end(static_cast<std::size_t>(highest) + 2, 0);
  // A triangle's lower ends of its three sides.
  const auto lows = [](const Corners& c) {
    return std::array<int32_t, 3>{std::min(c[0], c[1]), std::min(c[1], c[2]), std::min(c[2], c[0])};
  };
  for (const Corners c : triangles)
    for (int32_t low : lows(c)) ++end[static_cast<std::size_t>(low) + 1];
  for (std::size_t n = 1; n < end.size(); ++n) end[n] += end[n - 1];
  std::vector<uint32_t> grouped(sides);
  // Laid from each group's start, which leaves each entry at its group's end.
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const std::array<int32_t, 3> low = lows(triangles[t]);
    for (std::size_t k = 0; k < 3; ++k) grouped[end[low[k]]++] = static_cast<uint32_t>(3 * t + k);
  }
  std::vector<int32_t> across(sides, kOnOutline);
  // One group's sides as their higher node and their number, so that it sorts as plain numbers.
  std::vector<uint64_t> group;
  const auto high = [](uint64_t entry) { return entry >> 32; };
  const auto side = [](uint64_t entry) { return static_cast<int32_t>(entry & 0xffffffffu); };
  for (std::size_t n = 0, from = 0; n + 1 < end.size(); from = end[n++]) {
    group.clear();
    for (std::size_t i = from; i < end[n]; ++i)
      group.push_back(static_cast<uint64_t>(ends(grouped[i]).second) << 32 | grouped[i]);
    std::sort(group.begin(), group.end());
    for (auto at = group.begin(); at != group.end();) {
      const auto run =
          std::find_if(at, group.end(), [&](uint64_t entry) { return high(entry) != high(*at); });
      if (run - at == 2) {
        across[side(at[0])] = side(at[1]);
        across[side(at[1])] = side(at[0]);
      } else if (run - at > 2) {
        for (auto entry = at; entry != run; ++entry) across[side(*entry)] = kTangled;
      }
      at = run;
    }
  }
  return across;
}

}  // namespace qevhost
