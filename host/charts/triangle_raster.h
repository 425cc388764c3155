// Triangles painted into a raster at its pixel centres: a picture of a mesh
// with more cells than pixels costs the pixels, not the cells.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "host/charts/png_image.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// Meshes with more triangles than this are drawn as an image under the
// vector axes and legend, where the build can encode one.
inline constexpr std::size_t kRasterTriangles = 40000;
// Image pixels per picture pixel, so the cells stay sharp when zoomed.
inline constexpr int kRasterScale = 2;

// The whole number at or below `v` and the one at or above, `v` held within
// [-1, most + 1] first: casts of clamped values, as floor and ceil are calls
// in 32-bit code.
inline int PixelBelow(double v, int most) {
  v = std::clamp(v, -1.0, most + 1.0);
  const int i = static_cast<int>(v);
  return i - (v < i ? 1 : 0);
}

inline int PixelAbove(double v, int most) {
  v = std::clamp(v, -1.0, most + 1.0);
  const int i = static_cast<int>(v);
  return i + (v > i ? 1 : 0);
}

// Calls `paint(x, y, weights)` for each pixel whose centre lies in the
// triangle (corners in image pixels), with the centre's barycentric weights.
template <typename Paint>
void ForEachPixelIn(const std::array<Px, 3>& c, int width, int height, Paint&& paint) {
  for (const Px& p : c)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const double area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
  if (!(std::abs(area) > 1e-12)) return;
  const double left = std::min({c[0].x, c[1].x, c[2].x}),
               right = std::max({c[0].x, c[1].x, c[2].x});
  const double top = std::min({c[0].y, c[1].y, c[2].y}),
               bottom = std::max({c[0].y, c[1].y, c[2].y});
  const int x0 = std::max(0, PixelAbove(left - 0.5, width));
  const int x1 = std::min(width - 1, PixelBelow(right - 0.5, width));
  const int y0 = std::max(0, PixelAbove(top - 0.5, height));
  const int y1 = std::min(height - 1, PixelBelow(bottom - 0.5, height));
  // A centre on a shared edge belongs to both triangles: no pixel is left unpainted.
  constexpr double kEdge = -1e-9;
  for (int y = y0; y <= y1; ++y) {
    const double py = y + 0.5;
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5;
      const double w0 = ((c[1].x - px) * (c[2].y - py) - (c[2].x - px) * (c[1].y - py)) / area;
      const double w1 = ((c[2].x - px) * (c[0].y - py) - (c[0].x - px) * (c[2].y - py)) / area;
      const double w2 = 1.0 - w0 - w1;
      if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
      paint(x, y, std::array<double, 3>{w0, w1, w2});
    }
  }
}

}  // namespace qevhost
