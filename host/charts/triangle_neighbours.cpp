#include "host/charts/triangle_neighbours.h"

#include <algorithm>
#include <cstdint>

namespace qevhost {

std::vector<int32_t> TriangleNeighbours(std::span<const Corners> triangles) {
  const std::size_t sides = triangles.size() * 3;
  const auto ends = [&](std::size_t side) {
    const Corners& c = triangles[side / 3];
    return std::minmax(c[side % 3], c[(side + 1) % 3]);
  };
  // The sides grouped by their lower node, so that each group is small.
  int32_t highest = -1;
  for (const Corners& c : triangles) highest = std::max({highest, c[0], c[1], c[2]});
  std::vector<uint32_t> start(static_cast<std::size_t>(highest) + 2, 0);
  for (std::size_t s = 0; s < sides; ++s) ++start[ends(s).first + 1];
  for (std::size_t n = 1; n < start.size(); ++n) start[n] += start[n - 1];
  // Each side as its higher node and its number, so that a group sorts as plain numbers.
  std::vector<uint64_t> grouped(sides);
  {
    std::vector<uint32_t> filled(start.begin(), start.end() - 1);
    for (std::size_t s = 0; s < sides; ++s) {
      const auto [low, high] = ends(s);
      grouped[filled[low]++] = static_cast<uint64_t>(high) << 32 | s;
    }
  }
  const auto high = [](uint64_t entry) { return entry >> 32; };
  const auto side = [](uint64_t entry) { return static_cast<int32_t>(entry & 0xffffffffu); };
  std::vector<int32_t> across(sides, kOnOutline);
  for (std::size_t n = 0; n + 1 < start.size(); ++n) {
    const auto first = grouped.begin() + start[n], last = grouped.begin() + start[n + 1];
    std::sort(first, last);
    for (auto at = first; at != last;) {
      const auto run =
          std::find_if(at, last, [&](uint64_t entry) { return high(entry) != high(*at); });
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
