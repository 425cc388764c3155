#include "host/charts/contour_geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace qevhost {
namespace {

uint64_t EdgeKey(int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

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

std::vector<std::vector<Px>> ContourLines(const MeshData& mesh, std::span<const Corners> triangles,
                                          std::span<const double> values, double level) {
  struct Segment {
    uint64_t ends[2];
  };
  // Each crossed edge: where the line crosses it and the (at most two) segments through it.
  struct Crossing {
    Px point;
    std::array<int32_t, 2> users{-1, -1};
  };
  std::vector<Segment> segments;
  std::unordered_map<uint64_t, Crossing> crossings;
  for (const Corners& c : triangles) {
    if (!CornersHaveValues(c, values)) continue;
    Segment segment{};
    int found = 0;
    for (int i = 0; i < 3; ++i) {
      const int32_t a = c[i];
      const int32_t b = c[(i + 1) % 3];
      if ((values[a] >= level) == (values[b] >= level)) continue;
      segment.ends[found++] = EdgeKey(a, b);
    }
    if (found != 2) continue;
    const auto id = static_cast<int32_t>(segments.size());
    segments.push_back(segment);
    for (int e = 0; e < 2; ++e) {
      auto [slot, fresh] = crossings.try_emplace(segment.ends[e]);
      Crossing& crossing = slot->second;
      if (fresh) {
        const auto a = static_cast<int32_t>(segment.ends[e] >> 32);
        const auto b = static_cast<int32_t>(segment.ends[e] & 0xffffffffu);
        const ValuePoint p =
            Between({mesh.x[a], mesh.y[a], values[a]}, {mesh.x[b], mesh.y[b], values[b]}, level);
        crossing.point = {p.x, p.y};
      }
      (crossing.users[0] < 0 ? crossing.users[0] : crossing.users[1]) = id;
    }
  }

  std::vector<bool> used(segments.size(), false);
  const auto next = [&](uint64_t key, int32_t from) {
    const auto& users = crossings.find(key)->second.users;
    const int32_t other = users[0] == from ? users[1] : users[0];
    return other >= 0 && !used[other] ? other : -1;
  };
  const auto isOpenEnd = [&](uint64_t key) { return crossings.find(key)->second.users[1] < 0; };
  std::vector<std::vector<Px>> lines;
  const auto trace = [&](int32_t start) {
    std::deque<uint64_t> keys{segments[start].ends[0], segments[start].ends[1]};
    used[start] = true;
    for (bool forward : {true, false}) {
      int32_t at = start;
      for (;;) {
        const uint64_t end = forward ? keys.back() : keys.front();
        const int32_t following = next(end, at);
        if (following < 0) break;
        used[following] = true;
        const Segment& s = segments[following];
        const uint64_t far = s.ends[0] == end ? s.ends[1] : s.ends[0];
        forward ? keys.push_back(far) : keys.push_front(far);
        at = following;
      }
    }
    std::vector<Px> line;
    line.reserve(keys.size());
    for (uint64_t key : keys) line.push_back(crossings.find(key)->second.point);
    lines.push_back(std::move(line));
  };
  // Open lines first from one of their ends, then the closed rings.
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (!used[s] && (isOpenEnd(segments[s].ends[0]) || isOpenEnd(segments[s].ends[1]))) {
      trace(static_cast<int32_t>(s));
    }
  }
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (!used[s]) trace(static_cast<int32_t>(s));
  }
  return lines;
}

void ForEachBandPiece(
    const MeshData& mesh, std::span<const Corners> triangles, std::span<const double> values,
    std::span<const double> heights, std::span<const double> levels,
    const std::function<void(std::size_t, std::size_t, const std::vector<BandCorner>&)>& piece) {
  if (levels.size() < 2) return;
  const double lowest = levels.front();
  const double highest = levels.back();
  const auto bandOf = [&](double v) { return BandOf(levels, v); };
  std::vector<BandCorner> outline;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const Corners& c = triangles[t];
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
