/*
 * Turns the boundaries of a grid window into node positions and a list of triangles. Both
 * functions number a node as row times column count plus column, so the triangle indices fit the
 * coordinate arrays when both get the same window size.
 */
#include "postproc/pipeline/node_mesh.h"

#include <cmath>

namespace qev::postproc {

NodeCoordinates PlaceNodes(std::span<const double> columnBounds, std::span<const double> rowBounds,
                           double angle) {
  NodeCoordinates nodes;
  // Two boundaries enclose one cell, so fewer give no nodes; the check also keeps the unsigned
  // size() - 1 from wrapping around.
  if (columnBounds.size() < 2 || rowBounds.size() < 2) return nodes;
  const std::size_t columns = columnBounds.size() - 1;
  const std::size_t rows = rowBounds.size() - 1;
  nodes.x = LargeArray<double>(columns * rows);
  nodes.y = LargeArray<double>(columns * rows);
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  for (std::size_t j = 0; j < rows; ++j) {
    const double ym = (rowBounds[j] + rowBounds[j + 1]) / 2;
    for (std::size_t i = 0; i < columns; ++i) {
      const double xm = (columnBounds[i] + columnBounds[i + 1]) / 2;
      const std::size_t n = j * columns + i;
      if (angle == 0.0) {
        nodes.x[n] = xm;
        nodes.y[n] = ym;
      } else {
        nodes.x[n] = xm * cosine - ym * sine;
        nodes.y[n] = xm * sine + ym * cosine;
      }
    }
  }
  return nodes;
}

Triangles Triangulate(int32_t columns, int32_t rows) {
  Triangles triangles;
  if (columns < 2 || rows < 2) return triangles;
  // The cast comes first so that the product is formed in size_t and not in 32 bits.
  const std::size_t count = 2 * static_cast<std::size_t>(columns - 1) * (rows - 1);
  triangles.first = LargeArray<int32_t>(count);
  triangles.second = LargeArray<int32_t>(count);
  triangles.third = LargeArray<int32_t>(count);
  std::size_t t = 0;
  auto append = [&](int32_t a, int32_t b, int32_t c) {
    triangles.first[t] = a;
    triangles.second[t] = b;
    triangles.third[t] = c;
    ++t;
  };
  for (int32_t j = 0; j < rows; ++j) {
    for (int32_t i = 0; i < columns; ++i) {
      const int32_t n = j * columns + i;
      // A square gets one triangle from its first corner and the other from the opposite corner.
      // With 3 columns, node 0 gives (0, 1, 3) and node 4 gives (4, 3, 1).
      if (j < rows - 1 && i < columns - 1) append(n, n + 1, n + columns);
      if (j > 0 && i > 0) append(n, n - 1, n - columns);
    }
  }
  return triangles;
}

}  // namespace qev::postproc
