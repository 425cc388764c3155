/*
 * Measures segments and polygons against axis-aligned boxes, and maps between world points, cells
 * and blocks. GridFrame keeps boundaries increasing whichever way the grid counts, and two flags
 * turn cell indices back into block numbers. The box functions hold no state and take coordinates
 * in the same frame as the box, so world points go through ToLocal first.
 */
#include "host/geometry/block_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qevhost {
namespace {

std::vector<double> Increasing(const std::vector<double>& positions, bool& descend) {
  // Comparing the two ends is enough because positions are taken to run one way throughout. Fewer
  // than two positions count as not descending.
  descend = positions.size() > 1 && positions.front() > positions.back();
  std::vector<double> out(positions);
  if (descend) std::reverse(out.begin(), out.end());
  return out;
}

std::vector<double> Centres(const std::vector<double>& boundaries) {
  std::vector<double> out;
  for (std::size_t i = 0; i + 1 < boundaries.size(); ++i)
    out.push_back(0.5 * (boundaries[i] + boundaries[i + 1]));
  return out;
}

int Side(double v) {
  return (v > 0) - (v < 0);
}

}  // namespace

bool SegmentTouchesBox(Vertex a, Vertex b, double left, double bottom, double right, double top) {
  if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right) return false;
  if (std::max(a.y, b.y) < bottom || std::min(a.y, b.y) > top) return false;
  // The boxes overlap; the segment meets the box unless its line passes by
  // with every corner strictly on one side.
  const int s1 = Side(Orientation(a, b, {left, bottom}));
  const int s2 = Side(Orientation(a, b, {right, bottom}));
  const int s3 = Side(Orientation(a, b, {right, top}));
  const int s4 = Side(Orientation(a, b, {left, top}));
  // A corner exactly on the line gives side 0, which defeats both conditions, so grazing a corner
  // counts as touching.
  return !((s1 > 0 && s2 > 0 && s3 > 0 && s4 > 0) || (s1 < 0 && s2 < 0 && s3 < 0 && s4 < 0));
}

double SegmentLengthInBox(Vertex a, Vertex b, double left, double bottom, double right,
                          double top) {
  // The part of a + t (b - a), t in [0, 1], between each pair of box edges.
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Narrows [t0, t1] by one box edge: negative p means the segment enters across that edge,
  // positive p that it leaves, and zero that it runs parallel and must already be within. From (0,
  // 1) to (10, 1) with x from 2 to 6, t0 becomes 0.2 and t1 0.6, giving length 4.
  const auto clip = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return t0 <= t1;
  };
  if (!clip(-dx, a.x - left) || !clip(dx, right - a.x) || !clip(-dy, a.y - bottom) ||
      !clip(dy, top - a.y))
    return 0.0;
  return (t1 - t0) * std::hypot(dx, dy);
}

double SegmentLengthInBlock(Vertex a, Vertex b, double left, double bottom, double right,
                            double top, SharedSides shared) {
  const double length = SegmentLengthInBox(a, b, left, bottom, right, top);
  // Leaving here also settles a segment of no length, which would otherwise pass both the vertical
  // and the horizontal test below.
  if (length == 0.0) return 0.0;
  // Only a segment exactly on a side lies in both closed boxes.
  const auto overlap = [](double p, double q, double low, double high) {
    return std::max(0.0, std::min(std::max(p, q), high) - std::max(std::min(p, q), low));
  };
  double halved = 0.0;
  if (a.x == b.x && ((shared.left && a.x == left) || (shared.right && a.x == right)))
    halved = overlap(a.y, b.y, bottom, top);
  if (a.y == b.y && ((shared.bottom && a.y == bottom) || (shared.top && a.y == top)))
    halved = overlap(a.x, b.x, left, right);
  // On a shared side the overlap is the whole clipped length, so half remains: 4 units along the
  // side give 2 here and 2 in the neighbour.
  return length - halved / 2.0;
}

double PolygonAreaInBox(const std::vector<Vertex>& outline, double left, double bottom,
                        double right, double top) {
  // The outline cut by each box edge in turn keeps the part inside it.
  std::vector<Vertex> kept = outline, next;
  // Walks the closed outline, keeping inside corners and adding a point where an edge changes
  // side. Crossing is called just for such edges, whose ends differ in the tested coordinate, so
  // its division is never by zero.
  const auto cut = [&](auto inside, auto crossing) {
    next.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const Vertex a = kept[i], b = kept[(i + 1) % kept.size()];
      if (inside(a)) next.push_back(a);
      if (inside(a) != inside(b)) next.push_back(crossing(a, b));
    }
    kept.swap(next);
  };
  const auto atX = [](double x) {
    return [x](Vertex a, Vertex b) {
      return Vertex{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
  };
  const auto atY = [](double y) {
    return [y](Vertex a, Vertex b) {
      return Vertex{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
  };
  cut([&](Vertex v) { return v.x >= left; }, atX(left));
  cut([&](Vertex v) { return v.x <= right; }, atX(right));
  cut([&](Vertex v) { return v.y >= bottom; }, atY(bottom));
  cut([&](Vertex v) { return v.y <= top; }, atY(top));
  // Shoelace sum, whose sign follows the winding; the absolute value accepts either. An outline
  // cut away entirely leaves no corners and gives 0.
  double twice = 0.0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Vertex a = kept[i], b = kept[(i + 1) % kept.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2.0;
}

// The descend flags are declared before xs_ and ys_, so their default false is set before
// Increasing writes to them. Declared later, they would be reset after the fact.
GridFrame::GridFrame(const Grid& grid)
    : rows_(grid.NumRows()),
      columns_(grid.NumColumns()),
      xs_(Increasing(grid.columnPositions(), columnsDescend_)),
      ys_(Increasing(grid.rowPositions(), rowsDescend_)) {
  if (const auto angle = grid.angle()) {
    cos_ = std::cos(*angle);
    sin_ = std::sin(*angle);
  }
  cx_ = Centres(xs_);
  cy_ = Centres(ys_);
}

// With a grid angle of 90 degrees, world (0, 1) becomes local (1, 0), and ToWorld takes it back.
// Without an angle both leave points unchanged.
Vertex GridFrame::ToLocal(Vertex w) const {
  return {cos_ * w.x + sin_ * w.y, -sin_ * w.x + cos_ * w.y};
}

Vertex GridFrame::ToWorld(Vertex l) const {
  return {cos_ * l.x - sin_ * l.y, sin_ * l.x + cos_ * l.y};
}

// With 3 descending columns and ascending rows, cell (0, 1) is column 2 of row 1, so block 5. The
// indices must lie within the grid, since the unsigned subtraction would wrap.
std::size_t GridFrame::BlockOfCell(std::size_t i, std::size_t j) const {
  const std::size_t column = columnsDescend_ ? static_cast<std::size_t>(columns_) - 1 - i : i;
  const std::size_t row = rowsDescend_ ? static_cast<std::size_t>(rows_) - 1 - j : j;
  return row * static_cast<std::size_t>(columns_) + column;
}

void GridFrame::CellOfBlock(std::size_t block, std::size_t& i, std::size_t& j) const {
  const std::size_t row = block / static_cast<std::size_t>(columns_);
  const std::size_t column = block % static_cast<std::size_t>(columns_);
  i = columnsDescend_ ? static_cast<std::size_t>(columns_) - 1 - column : column;
  j = rowsDescend_ ? static_cast<std::size_t>(rows_) - 1 - row : row;
}

Vertex GridFrame::Centre(std::size_t block) const {
  std::size_t i = 0, j = 0;
  CellOfBlock(block, i, j);
  return {cx_[i], cy_[j]};
}

std::optional<std::size_t> GridFrame::BlockHolding(Vertex p) const {
  // The empty test comes first because front and back need at least one boundary.
  if (empty() || p.x < xs_.front() || p.x > xs_.back() || p.y < ys_.front() || p.y > ys_.back())
    return std::nullopt;
  auto cell = [](const std::vector<double>& v, double at) {
    const auto above = std::upper_bound(v.begin(), v.end(), at) - v.begin();
    // Over boundaries 0, 10, 20, position 10 gives cell 1, the one above it. Position 20 would
    // give cell 2, which doesn't exist, so the minimum brings it back to 1.
    return static_cast<std::size_t>(std::min<std::ptrdiff_t>(above - 1, std::ssize(v) - 2));
  };
  return BlockOfCell(cell(xs_, p.x), cell(ys_, p.y));
}

}  // namespace qevhost
