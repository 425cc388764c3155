// Triangles painted into a raster at its pixel centres: a picture of a mesh
// with more cells than pixels costs the pixels, not the cells.
#pragma once

#include <array>
#include <functional>

#include "host/charts/png_image.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// Meshes with more triangles than this are drawn as an image under the
// vector axes and legend, where the build can encode one.
inline constexpr std::size_t kRasterTriangles = 40000;
// Image pixels per picture pixel, so the cells stay sharp when zoomed.
inline constexpr int kRasterScale = 2;

// Calls `paint(x, y, weights)` for each pixel whose centre lies in the
// triangle (corners in image pixels), with the centre's barycentric weights.
void ForEachPixelIn(const std::array<Px, 3>& corners, int width, int height,
                    const std::function<void(int, int, const std::array<double, 3>&)>& paint);

}  // namespace qevhost
