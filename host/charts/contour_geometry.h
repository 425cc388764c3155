// Marching triangles: lines where a value set crosses a level, and the
// pieces of each triangle between two levels (linear inside a triangle).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/charts/field_mesh.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// The lines at `level`, joined across triangles into polylines in mesh
// coordinates; closed rings repeat their first point at the end.
std::vector<std::vector<Px>> ContourLines(const MeshData& mesh, std::span<const Corners> triangles,
                                          std::span<const double> values, double level);

struct BandCorner {
  double x;
  double y;
  double height;  // of the second set of values, interpolated with the first
};

// The class of `value` between the levels, values outside held to the nearest.
std::size_t BandOf(std::span<const double> levels, double value);

// Calls `piece(band, triangle, polygon)` for each part of a triangle whose
// values lie between levels[band] and levels[band + 1]; values outside the
// levels are held to the nearest band. Triangles with a corner without a
// value or a height are left out.
void ForEachBandPiece(
    const MeshData& mesh, std::span<const Corners> triangles, std::span<const double> values,
    std::span<const double> heights, std::span<const double> levels,
    const std::function<void(std::size_t, std::size_t, const std::vector<BandCorner>&)>& piece);

}  // namespace qevhost
