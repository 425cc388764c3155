// A uniform grid placed in world coordinates. The grid keeps the frame it
// always had (its boundary positions, turned by its angle about the world's
// origin), so formulas, the export and the post-processors read a placed
// grid exactly as any other; placing only chooses the positions:
//   - the origin is the grid's lower-left (south-west) corner, the corner
//     the angle turns it about (counter-clockwise, in degrees);
//   - columns run east from the origin, column 1 the westmost;
//   - row 1 is the top (north) row, as the models and rasters count, unless
//     `row1North` is false (row 1 along the origin's edge, as `grid` without
//     a placement has always had it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/geometry/grid.h"
#include "host/geometry/plane_geometry.h"

namespace qevhost {

struct GridPlacement {
  int32_t rows = 0;
  int32_t columns = 0;
  double dx = 1.0;
  double dy = 1.0;
  Vertex origin{0.0, 0.0};
  std::optional<double> angleDegrees;
  bool row1North = true;
};

// The placed grid, or the reason there is none (a count or spacing out of
// range, a coordinate that is not finite).
qev::Result<Grid> PlaceGrid(const GridPlacement& placement);

// The world position of a point given in the grid's frame, and back.
Vertex GridToWorld(const Grid& grid, Vertex local);
Vertex WorldToGrid(const Grid& grid, Vertex world);

// Whether the boundaries are equally spaced (to a rounding), with the step.
bool EquallySpaced(const std::vector<double>& positions, double* step = nullptr);

// One line for people: the grid's size, its corners and which way rows and
// columns run ("row 1 is the north row, column 1 the west column").
std::string DescribePlacement(const Grid& grid);

}  // namespace qevhost
