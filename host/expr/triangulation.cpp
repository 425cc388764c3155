// Incremental insertion in order of x: a triangle whose circumcircle lies
// wholly left of the next point can never change again and leaves the
// working set, which keeps the work near n^1.5 rather than n^2.
#include "host/expr/triangulation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qevhost {
namespace {

struct Working {
  Triangle corners;
  double cx, cy, r2;  // circumcircle
};

bool Circumcircle(const std::vector<Vertex>& p, const Triangle& t, Working& w) {
  const Vertex a = p[static_cast<std::size_t>(t[0])], b = p[static_cast<std::size_t>(t[1])],
               c = p[static_cast<std::size_t>(t[2])];
  const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (d == 0.0) return false;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  w.corners = t;
  w.cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  w.cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  w.r2 = (a.x - w.cx) * (a.x - w.cx) + (a.y - w.cy) * (a.y - w.cy);
  return true;
}

}  // namespace

std::vector<Triangle> Triangulate(const std::vector<Vertex>& input) {
  std::vector<Triangle> done;
  const auto n = static_cast<int32_t>(input.size());
  if (n < 3) return done;
  std::vector<int32_t> order(input.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return input[static_cast<std::size_t>(a)].x < input[static_cast<std::size_t>(b)].x;
  });
  // Working copy: the points, then three far corners enclosing them all.
  std::vector<Vertex> p(input);
  double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vertex& v : p) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  const double span = std::max({maxX - minX, maxY - minY, 1e-12});
  const double mx = 0.5 * (minX + maxX), my = 0.5 * (minY + maxY);
  p.push_back({mx - 100 * span, my - 100 * span});
  p.push_back({mx + 100 * span, my - 100 * span});
  p.push_back({mx, my + 100 * span});
  std::vector<Working> active(1);
  Circumcircle(p, {n, n + 1, n + 2}, active[0]);
  std::vector<std::array<int32_t, 2>> edges;
  std::vector<Working> kept;
  for (int32_t index : order) {
    const Vertex v = p[static_cast<std::size_t>(index)];
    edges.clear();
    kept.clear();
    for (const Working& w : active) {
      const double dx = v.x - w.cx, dy = v.y - w.cy;
      if (dx > 0 && dx * dx > w.r2) {
        done.push_back(w.corners);
      } else if (dx * dx + dy * dy < w.r2) {
        for (int e = 0; e < 3; ++e) {
          int32_t a = w.corners[static_cast<std::size_t>(e)];
          int32_t b = w.corners[static_cast<std::size_t>((e + 1) % 3)];
          edges.push_back({std::min(a, b), std::max(a, b)});
        }
      } else {
        kept.push_back(w);
      }
    }
    // The cavity's outline: the edges only one removed triangle had.
    std::sort(edges.begin(), edges.end());
    for (std::size_t e = 0; e < edges.size();) {
      std::size_t same = e + 1;
      while (same < edges.size() && edges[same] == edges[e]) ++same;
      if (same == e + 1) {
        Working w;
        if (Circumcircle(p, {edges[e][0], edges[e][1], index}, w)) kept.push_back(w);
      }
      e = same;
    }
    active.swap(kept);
  }
  for (const Working& w : active) done.push_back(w.corners);
  std::vector<Triangle> out;
  for (Triangle t : done) {
    if (t[0] >= n || t[1] >= n || t[2] >= n) continue;
    const Vertex a = input[static_cast<std::size_t>(t[0])],
                 b = input[static_cast<std::size_t>(t[1])],
                 c = input[static_cast<std::size_t>(t[2])];
    const double o = Orientation(a, b, c);
    if (o == 0.0) continue;
    if (o < 0) std::swap(t[1], t[2]);
    out.push_back(t);
  }
  return out;
}

}  // namespace qevhost
