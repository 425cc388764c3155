// The grid's blocks as site objects meet them. Objects are kept in world
// coordinates; the grid's own frame turns them by minus the grid angle about
// the origin, where blocks are axis-aligned boxes between the boundary
// positions. Rules (docs/host.md, "Objects at grid blocks"):
//   - a point lies in one block: boundaries belong to the block above them
//     (the grid's last boundary to the last block);
//   - a segment touches every block whose closed box it meets;
//   - a polygon holds a centre by the crossing rule of PolygonHolds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/geometry/grid.h"
#include "host/geometry/plane_geometry.h"

namespace qevhost {

// Closed boxes [xs[i], xs[i+1]] x [ys[j], ys[j+1]] over increasing boundaries.
// Calls `touched(i, j)` for every cell the closed segment ab may meet; the
// caller decides exactly (cells are found slab by slab with a little slack).
template <class F>
void ForEachCellNear(const std::vector<double>& xs, const std::vector<double>& ys, Vertex a,
                     Vertex b, F touched);

// Whether the closed segment ab meets the closed box.
bool SegmentTouchesBox(Vertex a, Vertex b, double left, double bottom, double right, double top);

// The length of the segment ab inside the box.
double SegmentLengthInBox(Vertex a, Vertex b, double left, double bottom, double right, double top);
// The sides of a block's box that it shares with a neighbouring block.
struct SharedSides {
  bool left = false, bottom = false, right = false, top = false;
};
// SegmentLengthInBox, where a part lying on a shared side counts half: a
// line along a grid line gives each of the two blocks half its length, so
// its length counts once in all.
double SegmentLengthInBlock(Vertex a, Vertex b, double left, double bottom, double right,
                            double top, SharedSides shared);
// The area the outline (a simple polygon) and the box have in common.
double PolygonAreaInBox(const std::vector<Vertex>& outline, double left, double bottom,
                        double right, double top);

class GridFrame {
 public:
  explicit GridFrame(const Grid& grid);

  int32_t rows() const { return rows_; }
  int32_t columns() const { return columns_; }
  std::size_t blocks() const { return static_cast<std::size_t>(rows_) * columns_; }
  bool empty() const { return rows_ == 0 || columns_ == 0; }

  Vertex ToLocal(Vertex world) const;
  Vertex ToWorld(Vertex local) const;
  // Boundaries and centres in increasing order, whichever way the grid counts.
  const std::vector<double>& xs() const { return xs_; }
  const std::vector<double>& ys() const { return ys_; }
  // The block (row-major by Row and Column, from 0) of the cell between
  // increasing boundaries i, i+1 and j, j+1.
  std::size_t BlockOfCell(std::size_t i, std::size_t j) const;
  // The block's cell (i, j) and centre in the grid's frame.
  void CellOfBlock(std::size_t block, std::size_t& i, std::size_t& j) const;
  Vertex Centre(std::size_t block) const;
  std::size_t BlockOf(int32_t row, int32_t column) const {
    return static_cast<std::size_t>(row - 1) * columns_ + static_cast<std::size_t>(column - 1);
  }

  // Of a point in the grid's frame; none outside the grid.
  std::optional<std::size_t> BlockHolding(Vertex local) const;
  // Every block the closed segment (grid frame) meets, each once per segment.
  template <class F>
  void ForEachBlockTouched(Vertex a, Vertex b, F touched) const;
  // Every block whose centre the outline (grid frame) holds.
  template <class F>
  void ForEachCentreHeld(const std::vector<Vertex>& outline, F held) const;

 private:
  int32_t rows_ = 0;
  int32_t columns_ = 0;
  bool columnsDescend_ = false;
  bool rowsDescend_ = false;
  double cos_ = 1.0;
  double sin_ = 0.0;
  std::vector<double> xs_, ys_;  // boundaries, increasing
  std::vector<double> cx_, cy_;  // centres, increasing
};

// ---- templates ----

namespace detail {
// Cells i with [v[i], v[i+1]] meeting [low, high]: [first, last], none if first > last.
inline void CellRange(const std::vector<double>& v, double low, double high, std::ptrdiff_t& first,
                      std::ptrdiff_t& last) {
  const auto n = static_cast<std::ptrdiff_t>(v.size()) - 1;
  first = std::max<std::ptrdiff_t>(std::lower_bound(v.begin(), v.end(), low) - v.begin() - 1, 0);
  last =
      std::min<std::ptrdiff_t>(std::upper_bound(v.begin(), v.end(), high) - v.begin() - 1, n - 1);
  if (high < v.front() || low > v.back()) last = first - 1;
}
}  // namespace detail

template <class F>
void ForEachCellNear(const std::vector<double>& xs, const std::vector<double>& ys, Vertex a,
                     Vertex b, F touched) {
  if (xs.size() < 2 || ys.size() < 2) return;
  const double slack = 1e-9 * (std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y) +
                               (xs.back() - xs.front()) + (ys.back() - ys.front()));
  std::ptrdiff_t i0, i1;
  detail::CellRange(xs, std::min(a.x, b.x) - slack, std::max(a.x, b.x) + slack, i0, i1);
  for (std::ptrdiff_t i = i0; i <= i1; ++i) {
    double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    if (a.x != b.x) {
      double t0 = (xs[static_cast<std::size_t>(i)] - a.x) / (b.x - a.x);
      double t1 = (xs[static_cast<std::size_t>(i) + 1] - a.x) / (b.x - a.x);
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::clamp(t0, 0.0, 1.0);
      t1 = std::clamp(t1, 0.0, 1.0);
      const double y0 = a.y + t0 * (b.y - a.y), y1 = a.y + t1 * (b.y - a.y);
      low = std::min(y0, y1);
      high = std::max(y0, y1);
    }
    std::ptrdiff_t j0, j1;
    detail::CellRange(ys, low - slack, high + slack, j0, j1);
    for (std::ptrdiff_t j = j0; j <= j1; ++j)
      touched(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  }
}

template <class F>
void GridFrame::ForEachBlockTouched(Vertex a, Vertex b, F touched) const {
  ForEachCellNear(xs_, ys_, a, b, [&](std::size_t i, std::size_t j) {
    if (SegmentTouchesBox(a, b, xs_[i], ys_[j], xs_[i + 1], ys_[j + 1])) touched(BlockOfCell(i, j));
  });
}

template <class F>
void GridFrame::ForEachCentreHeld(const std::vector<Vertex>& outline, F held) const {
  if (empty() || outline.size() < 3) return;
  double low = outline[0].y, high = outline[0].y;
  for (const Vertex& v : outline) low = std::min(low, v.y), high = std::max(high, v.y);
  const auto j0 =
      static_cast<std::size_t>(std::lower_bound(cy_.begin(), cy_.end(), low) - cy_.begin());
  std::vector<double> crossings;
  for (std::size_t j = j0; j < cy_.size() && cy_[j] <= high; ++j) {
    const double y = cy_[j];
    crossings.clear();
    for (std::size_t e = 0, p = outline.size() - 1; e < outline.size(); p = e++)
      if (EdgeCounts(outline[p], outline[e], y))
        crossings.push_back(CrossingX(outline[p], outline[e], y));
    std::sort(crossings.begin(), crossings.end());
    // Held where an odd number of crossings lie strictly right: [x1, x2), [x3, x4), ...
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      auto from = std::lower_bound(cx_.begin(), cx_.end(), crossings[k]);
      const auto to = std::lower_bound(cx_.begin(), cx_.end(), crossings[k + 1]);
      for (; from < to; ++from) held(BlockOfCell(static_cast<std::size_t>(from - cx_.begin()), j));
    }
  }
}

}  // namespace qevhost
