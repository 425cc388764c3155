// The nodes a data layer gets from a grid window: one per cell, at the cell
// centre, rows outer and columns inner, turned by the grid's angle; and the
// triangles over them, two per square of four neighbouring nodes.
#pragma once

#include <cstdint>
#include <span>

#include "platform/system/large_pages.h"

namespace qev::postproc {

struct NodeCoordinates {
  LargeArray<double> x;
  LargeArray<double> y;
};

// `columnBounds` has one position more than the window has columns,
// `rowBounds` one more than it has rows; both are in the grid's unrotated
// frame. An angle of exactly 0 leaves the centres as they are.
NodeCoordinates PlaceNodes(std::span<const double> columnBounds, std::span<const double> rowBounds,
                           double angle);

struct Triangles {
  LargeArray<int32_t> first;
  LargeArray<int32_t> second;
  LargeArray<int32_t> third;
  std::size_t size() const { return first.size(); }
};

// 2 x (columns - 1) x (rows - 1) triangles; none for a single column or row.
Triangles Triangulate(int32_t columns, int32_t rows);

}  // namespace qev::postproc
