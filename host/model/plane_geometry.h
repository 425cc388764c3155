// Plane geometry on site objects: orientation, segment crossing, distances
// and the point-in-polygon rule every object query shares.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace qevhost {

struct Vertex {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const Vertex&) const = default;
};

// Twice the signed area of a, b, c: positive when c lies left of a -> b.
double Orientation(Vertex a, Vertex b, Vertex c);
// Closed segments ab and cd share at least one point (touching counts).
bool SegmentsIntersect(Vertex a, Vertex b, Vertex c, Vertex d);
double SegmentDistance(Vertex p, Vertex a, Vertex b);
// The crossing rule: p is inside when a ray to +x crosses the outline an odd
// number of times, an edge counting when p.y lies in [min y, max y). Points on
// a left or lower edge are inside, on a right or upper edge outside, so
// polygons that share an edge never both hold a point.
bool PolygonHolds(const std::vector<Vertex>& outline, Vertex p);
// Where a ray along y = `y` crosses edge a -> b, for an edge that counts.
inline double CrossingX(Vertex a, Vertex b, double y) {
  return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}
inline bool EdgeCounts(Vertex a, Vertex b, double y) {
  return (a.y > y) != (b.y > y);
}
// Two edges of the outline that are not neighbours meet (outline_crossing.cpp).
bool OutlineCrossesItself(const std::vector<Vertex>& outline);
// The first vertex (from 0) at the same place as an earlier one, with that
// earlier one: {earlier, later}.
std::optional<std::pair<std::size_t, std::size_t>> RepeatedVertex(
    const std::vector<Vertex>& outline);

}  // namespace qevhost
