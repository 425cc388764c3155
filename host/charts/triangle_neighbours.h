// Which triangle lies across each side of each triangle, found once per
// chart so that lines and outlines walk the mesh without looking edges up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/charts/field_mesh.h"

namespace qevhost {

// Side `s` of triangle `s / 3` runs from corner `s % 3` to the next corner.
inline constexpr int32_t kOnOutline = -1;  // the side of one triangle only
inline constexpr int32_t kTangled = -2;    // a side shared by three triangles or more

// For each side, the side of the other triangle over the same two nodes,
// or kOnOutline or kTangled. Linear in the triangles.
std::vector<int32_t> TriangleNeighbours(const TriangleList& triangles);

}  // namespace qevhost
