#include "host/charts/triangle_neighbours.h"

#include <algorithm>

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
  std::vector<int32_t> grouped(sides);
  {
    std::vector<uint32_t> filled(start.begin(), start.end() - 1);
    for (std::size_t s = 0; s < sides; ++s)
      grouped[filled[ends(s).first]++] = static_cast<int32_t>(s);
  }
  std::vector<int32_t> across(sides, kOnOutline);
  for (std::size_t n = 0; n + 1 < start.size(); ++n) {
    const auto first = grouped.begin() + start[n], last = grouped.begin() + start[n + 1];
    // By the higher node, then by side, so that the pairing does not hang on the sort.
    std::sort(first, last, [&](int32_t a, int32_t b) {
      const int32_t ha = ends(a).second, hb = ends(b).second;
      return ha != hb ? ha < hb : a < b;
    });
    for (auto at = first; at != last;) {
      const int32_t high = ends(*at).second;
      const auto run =
          std::find_if(at, last, [&](int32_t side) { return ends(side).second != high; });
      if (run - at == 2) {
        across[at[0]] = at[1];
        across[at[1]] = at[0];
      } else if (run - at > 2) {
        for (auto side = at; side != run; ++side) across[*side] = kTangled;
      }
      at = run;
    }
  }
  return across;
}

}  // namespace qevhost
