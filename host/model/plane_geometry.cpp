/*
 * Answers questions about points, segments and outlines in plain double arithmetic, from the sign
 * of Orientation for segments and from the header's EdgeCounts and CrossingX for polygons.
 */
#include "host/model/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace qevhost {
namespace {

bool Within(double v, double a, double b) {
  return std::min(a, b) <= v && v <= std::max(a, b);
}

bool OnSegment(Vertex p, Vertex a, Vertex b) {
  return Within(p.x, a.x, b.x) && Within(p.y, a.y, b.y);
}

int Sign(double v) {
  return (v > 0) - (v < 0);
}

}  // namespace

double Orientation(Vertex a, Vertex b, Vertex c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool SegmentsIntersect(Vertex a, Vertex b, Vertex c, Vertex d) {
  const int o1 = Sign(Orientation(a, b, c));
  const int o2 = Sign(Orientation(a, b, d));
  const int o3 = Sign(Orientation(c, d, a));
  const int o4 = Sign(Orientation(c, d, b));
  if (o1 != o2 && o3 != o4) return true;
  // Reached with all four signs 0 when the segments lie on one line; the box tests then tell an
  // overlap from a gap.
  return (o1 == 0 && OnSegment(c, a, b)) || (o2 == 0 && OnSegment(d, a, b)) ||
         (o3 == 0 && OnSegment(a, c, d)) || (o4 == 0 && OnSegment(b, c, d));
}

double SegmentDistance(Vertex p, Vertex a, Vertex b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // For p (5, 3) and the segment (0, 0) to (4, 0), t is 20 / 16 = 1.25, clamped to 1, so the
  // distance is taken to the end b. When a equals b, t is 0.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool PolygonHolds(const std::vector<Vertex>& outline, Vertex p) {
  bool inside = false;
  const std::size_t n = outline.size();
  // Starting j at the last vertex includes the closing edge; an empty outline never enters the
  // loop and holds nothing.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vertex a = outline[j];
    const Vertex b = outline[i];
    // EdgeCounts must come first: it rules out level edges, where CrossingX would divide by zero.
    if (EdgeCounts(a, b, p.y) && p.x < CrossingX(a, b, p.y)) inside = !inside;
  }
  return inside;
}

}  // namespace qevhost
