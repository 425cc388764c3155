/*
 * Turns a placement, given as a world corner, spacing and angle, into the boundary positions a
 * Grid holds, and describes a grid in words. PlaceGrid sets the angle first, uses WorldToGrid to
 * bring the corner into the grid's frame and lays both axes out from there. DescribePlacement goes
 * the other way through GridToWorld. The two conversions are inverse rotations about the world's
 * origin by the grid's angle.
 */
#include "host/geometry/grid_placement.h"

#include <cmath>
#include <vector>

#include "platform/system/real_text.h"

namespace qevhost {
namespace {

// Multiplying (not accumulating) keeps every boundary within one rounding
// of where it belongs, however far from 0 the grid lies.
std::vector<double> Axis(double first, int32_t blocks, double step) {
  std::vector<double> positions(static_cast<std::size_t>(blocks) + 1);
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i] = first + static_cast<double>(i) * step;
  return positions;
}

}  // namespace

// A counter-clockwise turn: at 90 degrees the local point (10, 0) lands at (0, 10), but for
// rounding. No angle and an angle of 0 both return the point untouched.
Vertex GridToWorld(const Grid& grid, Vertex l) {
  const double a = grid.angle().value_or(0.0);
  if (a == 0.0) return l;
  return {std::cos(a) * l.x - std::sin(a) * l.y, std::sin(a) * l.x + std::cos(a) * l.y};
}

Vertex WorldToGrid(const Grid& grid, Vertex w) {
  const double a = grid.angle().value_or(0.0);
  if (a == 0.0) return w;
  return {std::cos(a) * w.x + std::sin(a) * w.y, -std::sin(a) * w.x + std::cos(a) * w.y};
}

qev::Result<Grid> PlaceGrid(const GridPlacement& p) {
  if (p.rows < 1 || p.columns < 1 || p.rows > Grid::kMaxBlocksPerDirection ||
      p.columns > Grid::kMaxBlocksPerDirection)
    return qev::Refused("grid rows and columns must lie between 1 and 1000000");
  // Stricter than SetUniform, which takes negative spacing: here the direction of the rows comes
  // from row1North alone.
  if (!std::isfinite(p.dx) || !std::isfinite(p.dy) || p.dx <= 0.0 || p.dy <= 0.0)
    return qev::Refused("a placed grid's spacing must be a positive finite number");
  if (!std::isfinite(p.origin.x) || !std::isfinite(p.origin.y))
    return qev::Refused("the grid's origin must be finite numbers");
  qev::Result<Grid> out;
  Grid& grid = out.value;
  // Must come before WorldToGrid below, which reads the angle from this grid.
  if (qev::Status angle = grid.SetAngleDegrees(p.angleDegrees); !angle.ok())
    return qev::Refused(angle.error);
  const Vertex corner = WorldToGrid(grid, p.origin);
  const double height = static_cast<double>(p.rows) * p.dy;
  // With 20 rows of 100 and the corner at y 5124000, row 1 north gives 5126000 down to 5124000,
  // otherwise 5124000 up to 5126000.
  std::vector<double> rows =
      p.row1North ? Axis(corner.y + height, p.rows, -p.dy) : Axis(corner.y, p.rows, p.dy);
  if (p.row1North) rows.back() = corner.y;  // the origin's edge exactly where it was asked
  // The setters check the finished positions too: a step too small to change a large coordinate
  // yields equal neighbours and is refused.
  if (qev::Status columns = grid.SetColumnPositions(Axis(corner.x, p.columns, p.dx)); !columns.ok())
    return qev::Refused(columns.error);
  if (qev::Status placed = grid.SetRowPositions(std::move(rows)); !placed.ok())
    return qev::Refused(placed.error);
  return out;
}

bool EquallySpaced(const std::vector<double>& positions, double* step) {
  if (positions.size() < 2) return false;
  const double first = positions[1] - positions[0];
  // Written before the comparison, so the caller gets the first step even when the result is
  // false; it is negative for decreasing positions.
  if (step != nullptr) *step = first;
  // The tolerance is relative to the first step: steps of 100 may differ from it by 1e-7.
  for (std::size_t i = 1; i < positions.size(); ++i)
    if (std::fabs(positions[i] - positions[i - 1] - first) > 1e-9 * std::fabs(first)) return false;
  return true;
}

std::string DescribePlacement(const Grid& grid) {
  if (grid.NumRows() == 0 || grid.NumColumns() == 0) return "the project has no grid";
  const auto& xs = grid.columnPositions();
  const auto& ys = grid.rowPositions();
  std::string text =
      std::to_string(grid.NumRows()) + " rows x " + std::to_string(grid.NumColumns()) + " columns";
  const double a = grid.angle().value_or(0.0);
  if (a == 0.0) {
    text += ", x " + qev::RealText(std::fmin(xs.front(), xs.back()), 10) + ".." +
            qev::RealText(std::fmax(xs.front(), xs.back()), 10) + ", y " +
            qev::RealText(std::fmin(ys.front(), ys.back()), 10) + ".." +
            qev::RealText(std::fmax(ys.front(), ys.back()), 10);
  } else {
    // The minima are taken in the grid's frame, where the edges run along the axes, and the corner
    // is turned afterwards.
    const Vertex corner =
        GridToWorld(grid, {std::fmin(xs.front(), xs.back()), std::fmin(ys.front(), ys.back())});
    text += ", lower-left corner (" + qev::RealText(corner.x, 10) + ", " +
            qev::RealText(corner.y, 10) + ") turned " +
            qev::RealText(a * 180.0 / 3.14159265358979323846, 10) + " degrees";
  }
  const char* edge = a == 0.0 ? " row" : " row of the grid's frame";
  text += std::string("; row 1 is the ") +
          (ys.front() > ys.back() ? "top (north)" : "bottom (south)") + edge + ", column 1 the " +
          (xs.front() < xs.back() ? "west" : "east") + " column";
  return text;
}

}  // namespace qevhost
