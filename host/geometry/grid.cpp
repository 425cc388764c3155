/*
 * Checks and stores a grid's boundary positions and angle. Each setter validates its whole input
 * before it assigns a member, so a refusal leaves the grid as it was, and each accepted change
 * ends in Restamp. SetUniform builds both axes in locals, moves them in together and then hands
 * the angle to SetAngleDegrees.
 */
#include "host/geometry/grid.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace qevhost {
namespace {

// Empty when the positions make a usable axis, else the reason.
const char* PositionsProblem(const std::vector<double>& positions) {
  // The reads of positions[0] and positions[1] below rely on this check.
  if (positions.size() < 2) return "a grid axis needs at least two positions";
  if (positions.size() - 1 > static_cast<std::size_t>(Grid::kMaxBlocksPerDirection))
    return "too many grid positions";
  for (double p : positions)
    if (!std::isfinite(p)) return "grid positions must be finite numbers";
  // The first step sets the direction; an equal first pair counts as decreasing here and is then
  // refused by the strict comparison in the loop.
  const bool increasing = positions[1] > positions[0];
  for (std::size_t i = 1; i < positions.size(); ++i) {
    const bool step =
        increasing ? positions[i] > positions[i - 1] : positions[i] < positions[i - 1];
    if (!step) return "grid positions must be strictly increasing or strictly decreasing";
  }
  return nullptr;
}

std::vector<double> UniformPositions(int32_t blocks, double spacing) {
  // N blocks have N + 1 boundaries: 3 blocks of 5.0 give 0, 5, 10, 15.
  std::vector<double> positions(static_cast<std::size_t>(blocks) + 1);
  // Multiplying (not accumulating) keeps the last boundary exact to blocks * spacing.
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i] = static_cast<double>(i) * spacing;
  return positions;
}

}  // namespace

qev::Status Grid::SetUniform(int32_t rows, int32_t columns, double dx, double dy,
                             std::optional<double> angleDegrees) {
  if (rows < 1 || columns < 1 || rows > kMaxBlocksPerDirection || columns > kMaxBlocksPerDirection)
    return qev::Refused("grid rows and columns must lie between 1 and 1000000");
  if (!std::isfinite(dx) || !std::isfinite(dy) || dx == 0.0 || dy == 0.0)
    return qev::Refused("grid spacing must be a nonzero finite number");
  // Tested here as well as in SetAngleDegrees, because by the time that runs the new positions are
  // already stored.
  if (angleDegrees && !std::isfinite(*angleDegrees))
    return qev::Refused("grid angle must be a finite number");
  std::vector<double> rowPositions = UniformPositions(rows, dy);
  std::vector<double> columnPositions = UniformPositions(columns, dx);
  // A finite spacing can still overflow: 2 blocks of 1e308 reach infinity, which is refused here.
  if (const char* problem = PositionsProblem(rowPositions)) return qev::Refused(problem);
  if (const char* problem = PositionsProblem(columnPositions)) return qev::Refused(problem);
  rows_ = std::move(rowPositions);
  columns_ = std::move(columnPositions);
  Restamp();
  return SetAngleDegrees(angleDegrees);
}

qev::Status Grid::SetColumnPositions(std::vector<double> positions) {
  if (const char* problem = PositionsProblem(positions)) return qev::Refused(problem);
  columns_ = std::move(positions);
  Restamp();
  return {};
}

qev::Status Grid::SetRowPositions(std::vector<double> positions) {
  if (const char* problem = PositionsProblem(positions)) return qev::Refused(problem);
  rows_ = std::move(positions);
  Restamp();
  return {};
}

qev::Status Grid::SetAngleDegrees(std::optional<double> degrees) {
  if (!degrees) {
    angle_.reset();
    Restamp();
    return {};
  }
  if (!std::isfinite(*degrees)) return qev::Refused("grid angle must be a finite number");
  angle_ = *degrees * std::numbers::pi / 180.0;
  Restamp();
  return {};
}

void Grid::Restamp() {
  // Shared by all grids, so two grids changed separately get different stamps; 0 remains the stamp
  // of a default grid that was never changed. Atomic, so concurrent increments still yield
  // distinct values.
  static std::atomic<uint64_t> counter{0};
  stamp_ = ++counter;
}

}  // namespace qevhost
