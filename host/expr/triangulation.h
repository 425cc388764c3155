// A Delaunay triangulation of scattered points, for linear interpolation of
// information-layer values between the vertices of their objects.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/model/plane_geometry.h"

namespace qevhost {

// Indices into the points, counter-clockwise from the lowest index.
using Triangle = std::array<int32_t, 3>;

// No point lies inside the circumcircle of a triangle, and the triangles
// cover the points' convex hull once. Where four or more points share a
// circle, any of their triangulations is taken. A point given twice is used
// once and points that are not finite are left out; fewer than three points,
// or all on one line, give no triangle.
std::vector<Triangle> Triangulate(const std::vector<Vertex>& points);

}  // namespace qevhost
