// A Delaunay triangulation of scattered points, for linear interpolation of
// information-layer values between the vertices of their objects.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/model/plane_geometry.h"

namespace qevhost {

using Triangle = std::array<int32_t, 3>;  // indices into the points, counter-clockwise

// The points must be distinct. Fewer than three, or all on one line, give
// no triangle.
std::vector<Triangle> Triangulate(const std::vector<Vertex>& points);

}  // namespace qevhost
