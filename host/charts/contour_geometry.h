// Marching triangles: lines where a value set crosses a level, and the
// pieces of each triangle between two levels (linear inside a triangle).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "host/charts/field_mesh.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// Lines one after another in one array of points.
struct Polylines {
  std::vector<Px> points;
  std::vector<std::size_t> ends;  // line i is points[ends[i - 1]] up to points[ends[i]]

  std::size_t size() const { return ends.size(); }
  bool empty() const { return ends.empty(); }
  std::span<const Px> operator[](std::size_t i) const {
    const std::size_t from = i == 0 ? 0 : ends[i - 1];
    return std::span<const Px>(points).subspan(from, ends[i] - from);
  }
};

// The lines of one value set at each of its levels, joined across triangles
// into polylines in mesh coordinates: open lines first, from one end to the
// other, then closed rings, which repeat their first point at the end. Each
// line is followed from triangle to neighbouring triangle, and each level
// visits only the triangles whose values span it, so a noisy field costs
// time in proportion to its crossings.
class ContourTracer {
 public:
  // `neighbours` from TriangleNeighbours(triangles); `levels` rising. The
  // tracer keeps references to all but the levels.
  ContourTracer(const MeshData& mesh, const TriangleList& triangles,
                std::span<const int32_t> neighbours, std::span<const double> values,
                std::span<const double> levels);

  // The lines at levels[k]; fastest with k rising from call to call.
  Polylines Lines(std::size_t k);

 private:
  void Sweep(std::size_t k);
  bool Crosses(int32_t triangle, std::size_t k) const {
    const LevelSpan span = spans_[triangle];
    return span.first <= static_cast<int32_t>(k) && static_cast<int32_t>(k) <= span.last;
  }
  std::array<int, 2> CrossedSides(int32_t triangle, double level) const;
  Px Crossing(int32_t side, double level) const;
  void Walk(int32_t triangle, int side, std::size_t k, std::vector<Px>& points);

  const MeshData& mesh_;
  TriangleList triangles_;  // a view, as cheap to hold as a span
  std::span<const int32_t> neighbours_;
  std::span<const double> values_;
  std::vector<double> levels_;
  // The levels each triangle crosses, first to last (none for a triangle
  // with a corner without a value); the trace in which it was last joined;
  // whether it lies on the outline or beside a triangle without values,
  // where open lines end.
  struct LevelSpan {
    int32_t first;
    int32_t last;
    uint32_t seen : 31 = 0;
    uint32_t atEdge : 1 = 0;
  };
  std::vector<LevelSpan> spans_;
  std::vector<int32_t> byFirstLevel_;     // the triangles, grouped by their first level
  std::vector<std::size_t> levelStart_;   // where each level's group starts
  std::vector<int32_t> crossing_, next_;  // the triangles crossing the level swept to
  std::ptrdiff_t swept_ = -1;
  uint32_t trace_ = 0;
  std::vector<Px> ahead_, behind_;
};

// The lines at one level (a tracer for one look).
Polylines ContourLines(const MeshData& mesh, const TriangleList& triangles,
                       std::span<const double> values, double level);

struct BandCorner {
  double x;
  double y;
  double height;  // of the second set of values, interpolated with the first
};

// The class of `value` between the levels, values outside held to the nearest.
std::size_t BandOf(std::span<const double> levels, double value);

// Calls `piece(band, triangle, polygon)` for each part of a triangle whose
// values lie between levels[band] and levels[band + 1]; values outside the
// levels are held to the nearest band. Triangles with a corner without a
// value or a height are left out.
void ForEachBandPiece(
    const MeshData& mesh, const TriangleList& triangles, std::span<const double> values,
    std::span<const double> heights, std::span<const double> levels,
    const std::function<void(std::size_t, std::size_t, const std::vector<BandCorner>&)>& piece);

}  // namespace qevhost
