// The finite-difference grid of the grid layer: boundary positions of its
// columns (along x) and rows (along y), and an optional rotation.
//
// Boundaries are numbered from 0: a grid of N columns has the boundaries
// NthColumnPos(0) .. NthColumnPos(N), and column c (1-based, as Column()
// gives it) lies between boundaries c - 1 and c. Post-processors read
// NthColumnPos(c1 - 1 + k) for k = 0..ncol, which is exactly this base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/result.h"

namespace qevhost {

class Grid {
 public:
  // Keeps a grid from running away with memory on a mistyped count.
  static constexpr int32_t kMaxBlocksPerDirection = 1000000;

  // An empty grid: no rows, no columns, no angle.
  Grid() = default;

  // ROWS x COLUMNS blocks of DX by DY from 0; the angle is in degrees.
  // Refused, with a one-line reason, for a count outside
  // 1..kMaxBlocksPerDirection, a zero or non-finite spacing or angle.
  qev::Status SetUniform(int32_t rows, int32_t columns, double dx, double dy,
                         std::optional<double> angleDegrees);
  // Explicit boundaries, increasing or decreasing; at least two, finite,
  // strictly monotonic. On failure the grid is unchanged.
  qev::Status SetColumnPositions(std::vector<double> positions);
  qev::Status SetRowPositions(std::vector<double> positions);
  // Degrees in, radians kept; nullopt removes the angle.
  qev::Status SetAngleDegrees(std::optional<double> degrees);

  int32_t NumRows() const { return BlockCount(rows_); }
  int32_t NumColumns() const { return BlockCount(columns_); }
  // Boundary i (0-based); nullopt outside 0..NumRows() / 0..NumColumns().
  std::optional<double> NthRowPos(int64_t i) const { return Boundary(rows_, i); }
  std::optional<double> NthColumnPos(int64_t i) const { return Boundary(columns_, i); }
  // In radians, ready for cos/sin; nullopt when the grid has no angle.
  std::optional<double> angle() const { return angle_; }

  const std::vector<double>& rowPositions() const { return rows_; }
  const std::vector<double>& columnPositions() const { return columns_; }
  // Changes with every change of the grid and is copied with it: two grids
  // of one stamp are the same grid (what object indexes are checked by).
  uint64_t stamp() const { return stamp_; }

 private:
  static int32_t BlockCount(const std::vector<double>& positions) {
    return positions.empty() ? 0 : static_cast<int32_t>(positions.size() - 1);
  }
  static std::optional<double> Boundary(const std::vector<double>& positions, int64_t i) {
    if (i < 0 || static_cast<uint64_t>(i) >= positions.size()) return std::nullopt;
    return positions[static_cast<std::size_t>(i)];
  }

  std::vector<double> rows_;
  std::vector<double> columns_;
  std::optional<double> angle_;
  uint64_t stamp_ = 0;

  void Restamp();
};

}  // namespace qevhost
