/*
 * Turns points between world coordinates and a grid's own rotated axes, and finds which block
 * holds a point. GridFrame keeps the boundary positions in increasing order and remembers for
 * either axis whether it had to be flipped, so searches run on sorted arrays while block numbers
 * still follow the grid's own rows and columns. A cell (i, j) counts along the sorted arrays;
 * BlockOfCell and CellOfBlock translate between cells and blocks. Centre and BlockHolding work in
 * local coordinates, so a world point has to go through ToLocal first.
 */
#include "host/expr/block_geometry.h"

#include <cmath>

namespace qevhost {
namespace {

// Only the two ends are compared, so the positions must already run one way: {30, 10, 0} sets
// descend and gives {0, 10, 30}.
std::vector<double> Increasing(const std::vector<double>& positions, bool& descend) {
  descend = positions.size() > 1 && positions.front() > positions.back();
  std::vector<double> out(positions);
  if (descend) std::reverse(out.begin(), out.end());
  return out;
}

std::vector<double> Centres(const std::vector<double>& boundaries) {
  std::vector<double> out;
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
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
  return !((s1 > 0 && s2 > 0 && s3 > 0 && s4 > 0) || (s1 < 0 && s2 < 0 && s3 < 0 && s4 < 0));
}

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

// Turns by minus the grid angle: at 90 degrees the world point (0, 1) becomes (1, 0). ToWorld uses
// the transposed matrix and undoes it.
Vertex GridFrame::ToLocal(Vertex w) const {
  return {cos_ * w.x + sin_ * w.y, -sin_ * w.x + cos_ * w.y};
}

Vertex GridFrame::ToWorld(Vertex l) const {
  return {cos_ * l.x - sin_ * l.y, sin_ * l.x + cos_ * l.y};
}

std::size_t GridFrame::BlockOfCell(std::size_t i, std::size_t j) const {
  // With four descending columns, cell 0 is the grid's column 3.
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
  if (empty() || p.x < xs_.front() || p.x > xs_.back() || p.y < ys_.front() || p.y > ys_.back())
    return std::nullopt;
  auto cell = [](const std::vector<double>& v, double at) {
    // A point on a shared boundary goes to the higher cell, and the last boundary is pulled back
    // into the last cell: with {0, 10, 20}, 10 gives cell 1, and 20 gives min(2, 1) = 1.
    const auto above = std::upper_bound(v.begin(), v.end(), at) - v.begin();
    return static_cast<std::size_t>(std::min<std::ptrdiff_t>(above - 1, std::ssize(v) - 2));
  };
  return BlockOfCell(cell(xs_, p.x), cell(ys_, p.y));
}

}  // namespace qevhost
