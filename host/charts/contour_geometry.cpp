#include "host/charts/contour_geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/charts/triangle_neighbours.h"

namespace qevhost {
namespace {

bool CornersHaveValues(const Corners& corners, std::span<const double> values) {
  return std::all_of(corners.begin(), corners.end(), [&](int32_t node) {
    return static_cast<std::size_t>(node) < values.size() && HasValue(values[node]);
  });
}

struct ValuePoint {
  double x;
  double y;
  double v;
  double height = 0.0;
};

ValuePoint Between(const ValuePoint& a, const ValuePoint& b, double level) {
  const double t = (level - a.v) / (b.v - a.v);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, level,
          a.height + (b.height - a.height) * t};
}

// One side of Sutherland-Hodgman clipping against a level: keeps the part
// at or above it (`above`) or at or below it.
std::vector<ValuePoint> Clip(const std::vector<ValuePoint>& polygon, double level, bool above) {
  std::vector<ValuePoint> out;
  const auto inside = [&](const ValuePoint& p) { return above ? p.v >= level : p.v <= level; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ValuePoint& a = polygon[i];
    const ValuePoint& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) out.push_back(Between(a, b, level));
  }
  return out;
}

}  // namespace

std::size_t BandOf(std::span<const double> levels, double value) {
  if (levels.size() < 2) return 0;
  const auto above = std::upper_bound(levels.begin(), levels.end(), value);
  const auto band =
      static_cast<std::size_t>(std::max<std::ptrdiff_t>(above - levels.begin() - 1, 0));
  return std::min(band, levels.size() - 2);
}

ContourTracer::ContourTracer(const MeshData& mesh, const TriangleList& triangles,
                             std::span<const int32_t> neighbours, std::span<const double> values,
                             std::span<const double> levels)
    : mesh_(mesh),
      triangles_(triangles),
      neighbours_(neighbours),
      values_(values),
      levels_(levels.begin(), levels.end()),
      spans_(triangles.size(), LevelSpan{static_cast<int32_t>(levels.size()), -1}),
      levelStart_(levels.size() + 1, 0) {
  // How many levels lie at or below each node's value, searched once per node
  // rather than for each of the six or so triangles about it; -1 without a value.
  std::vector<int32_t> rank(values.size());
  for (std::size_t n = 0; n < values.size(); ++n)
    rank[n] =
        HasValue(values[n])
            ? static_cast<int32_t>(std::upper_bound(levels_.begin(), levels_.end(), values[n]) -
                                   levels_.begin())
            : -1;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const Corners c = triangles[t];
    if (!CornersHaveValues(c, values)) continue;
    // A level crosses the triangle when a corner lies below it and one at or above.
    const auto [first, highRank] = std::minmax({rank[c[0]], rank[c[1]], rank[c[2]]});
    const int32_t last = highRank - 1;
    if (first > last) continue;
    spans_[t].first = static_cast<int32_t>(first);
    spans_[t].last = static_cast<int32_t>(last);
    ++levelStart_[first + 1];
  }
  for (std::size_t k = 1; k < levelStart_.size(); ++k) levelStart_[k] += levelStart_[k - 1];
  byFirstLevel_.resize(levelStart_.back());
  std::vector<std::size_t> filled(levelStart_.begin(), levelStart_.end() - 1);
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    if (spans_[t].first <= spans_[t].last)
      byFirstLevel_[filled[spans_[t].first]++] = static_cast<int32_t>(t);
  }
  // Lines can only end in a triangle on the outline or beside one without values.
  if (neighbours.size() != 3 * triangles.size()) return;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    if (spans_[t].first > spans_[t].last) continue;
    for (int side = 0; side < 3; ++side) {
      const int32_t across = neighbours[3 * t + side];
      if (across < 0 || spans_[across / 3].first > spans_[across / 3].last) {
        spans_[t].atEdge = 1;
        break;
      }
    }
  }
}

// Moves the set of crossing triangles up to level k: those of the level
// below that still cross it and those that start crossing at it, merged in
// triangle order so that lines come out in the order of the mesh.
void ContourTracer::Sweep(std::size_t k) {
  if (static_cast<std::ptrdiff_t>(k) < swept_) {
    swept_ = -1;
    crossing_.clear();
  }
  while (swept_ < static_cast<std::ptrdiff_t>(k)) {
    ++swept_;
    const auto fresh = byFirstLevel_.begin() + static_cast<std::ptrdiff_t>(levelStart_[swept_]);
    const auto freshEnd =
        byFirstLevel_.begin() + static_cast<std::ptrdiff_t>(levelStart_[swept_ + 1]);
    auto at = fresh;
    next_.clear();
    for (int32_t t : crossing_) {
      if (spans_[t].last < swept_) continue;
      for (; at != freshEnd && *at < t; ++at) next_.push_back(*at);
      next_.push_back(t);
    }
    next_.insert(next_.end(), at, freshEnd);
    std::swap(crossing_, next_);
  }
}

std::array<int, 2> ContourTracer::CrossedSides(int32_t triangle, double level) const {
  // By which corners stand at or above the level: the two sides whose ends
  // differ, found without a branch a noisy field would mispredict.
  static constexpr std::array<std::array<int, 2>, 8> kSides{
      {{0, 0}, {0, 2}, {0, 1}, {1, 2}, {1, 2}, {0, 1}, {0, 2}, {0, 0}}};
  const Corners c = triangles_[triangle];
  const unsigned above = unsigned{values_[c[0]] >= level} | unsigned{values_[c[1]] >= level} << 1 |
                         unsigned{values_[c[2]] >= level} << 2;
  return kSides[above];
}

// From the lower node to the higher, so both triangles of a side get the same point.
Px ContourTracer::Crossing(int32_t side, double level) const {
  const Corners c = triangles_[side / 3];
  const auto [a, b] = std::minmax(c[side % 3], c[(side % 3 + 1) % 3]);
  const ValuePoint p =
      Between({mesh_.x[a], mesh_.y[a], values_[a]}, {mesh_.x[b], mesh_.y[b], values_[b]}, level);
  return {p.x, p.y};
}

// Follows the line out of `triangle` through `side` until it leaves the
// mesh, reaches a triangle without values or one already joined.
void ContourTracer::Walk(int32_t triangle, int side, std::size_t k, std::vector<Px>& points) {
  const double level = levels_[k];
  for (;;) {
    const int32_t across = neighbours_[3 * static_cast<std::size_t>(triangle) + side];
    if (across < 0) return;
    const int32_t next = across / 3;
    if (!Crosses(next, k) || spans_[next].seen == trace_) return;
    spans_[next].seen = trace_;
    const std::array<int, 2> sides = CrossedSides(next, level);
    side = sides[0] == across % 3 ? sides[1] : sides[0];
    points.push_back(Crossing(3 * next + side, level));
    triangle = next;
  }
}

Polylines ContourTracer::Lines(std::size_t k) {
  Polylines lines;
  if (k >= levels_.size() || neighbours_.size() != 3 * triangles_.size()) return lines;
  Sweep(k);
  if (++trace_ == 1u << 31) {  // after two billion traces the marks start again
    for (LevelSpan& span : spans_) span.seen = 0;
    trace_ = 1;
  }
  const double level = levels_[k];
  const auto isOpenEnd = [&](int32_t t, int side) {
    const int32_t across = neighbours_[3 * static_cast<std::size_t>(t) + side];
    return across < 0 || !Crosses(across / 3, k);
  };
  const auto trace = [&](int32_t t, std::array<int, 2> sides) {
    spans_[t].seen = trace_;
    ahead_.clear();
    behind_.clear();
    Walk(t, sides[1], k, ahead_);
    Walk(t, sides[0], k, behind_);
    lines.points.insert(lines.points.end(), behind_.rbegin(), behind_.rend());
    lines.points.push_back(Crossing(3 * t + sides[0], level));
    lines.points.push_back(Crossing(3 * t + sides[1], level));
    lines.points.insert(lines.points.end(), ahead_.begin(), ahead_.end());
    lines.ends.push_back(lines.points.size());
  };
  // Open lines first from one of their ends, then the closed rings.
  for (int32_t t : crossing_) {
    if (!spans_[t].atEdge || spans_[t].seen == trace_) continue;
    const std::array<int, 2> sides = CrossedSides(t, level);
    if (isOpenEnd(t, sides[0]) || isOpenEnd(t, sides[1])) trace(t, sides);
  }
  for (int32_t t : crossing_) {
    if (spans_[t].seen != trace_) trace(t, CrossedSides(t, level));
  }
  return lines;
}

Polylines ContourLines(const MeshData& mesh, const TriangleList& triangles,
                       std::span<const double> values, double level) {
  const std::vector<int32_t> neighbours = TriangleNeighbours(triangles);
  const double levels[] = {level};
  return ContourTracer(mesh, triangles, neighbours, values, levels).Lines(0);
}

void ForEachBandPiece(
    const MeshData& mesh, const TriangleList& triangles, std::span<const double> values,
    std::span<const double> heights, std::span<const double> levels,
    const std::function<void(std::size_t, std::size_t, const std::vector<BandCorner>&)>& piece) {
  if (levels.size() < 2) return;
  const double lowest = levels.front();
  const double highest = levels.back();
  const auto bandOf = [&](double v) { return BandOf(levels, v); };
  std::vector<BandCorner> outline;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const Corners c = triangles[t];
    if (!CornersHaveValues(c, values) || !CornersHaveValues(c, heights)) continue;
    std::vector<ValuePoint> triangle;
    for (int32_t node : c) {
      triangle.push_back(
          {mesh.x[node], mesh.y[node], std::clamp(values[node], lowest, highest), heights[node]});
    }
    const auto [low, high] = std::minmax({triangle[0].v, triangle[1].v, triangle[2].v});
    const std::size_t first = bandOf(low);
    const std::size_t last = bandOf(high);
    for (std::size_t band = first; band <= last; ++band) {
      std::vector<ValuePoint> part = triangle;
      if (band > first) part = Clip(part, levels[band], true);
      if (band < last) part = Clip(part, levels[band + 1], false);
      if (part.size() < 3) continue;
      outline.clear();
      for (const ValuePoint& p : part) outline.push_back({p.x, p.y, p.height});
      piece(band, t, outline);
    }
  }
}

}  // namespace qevhost
