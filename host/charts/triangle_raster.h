// Triangles painted into a raster at its pixel centres: a picture of a mesh
// with more cells than pixels costs the pixels, not the cells.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/charts/png_image.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// Meshes with more triangles than this are drawn as an image under the
// vector axes and legend, where the build can encode one.
inline constexpr std::size_t kRasterTriangles = 40000;
// Image pixels per picture pixel, so the cells stay sharp when zoomed.
inline constexpr int kRasterScale = 2;

// `v` within a pixel of an image side [0, most], so that whole pixels fit an int.
inline double ClampToImage(double v, int most) {
  return std::clamp(v, -1.0, most + 1.0);
}

// The whole number at or below `v` and the one at or above, `v` clamped to
// the image first: casts of clamped values, as floor and ceil are calls in
// 32-bit code.
inline int PixelBelow(double v, int most) {
  v = ClampToImage(v, most);
  const int i = static_cast<int>(v);
  return i - (v < i ? 1 : 0);
}

inline int PixelAbove(double v, int most) {
  v = ClampToImage(v, most);
  const int i = static_cast<int>(v);
  return i + (v > i ? 1 : 0);
}

// Nodes in image pixels with the whole pixels about each, worked out once
// per node rather than per triangle corner: a node is the corner of about six
// triangles, and in 32-bit code each cast to int resets the FPU's rounding.
struct ImageNodes {
  ImageNodes(std::vector<Px> atPixels, int imageWidth, int imageHeight)
      : at(std::move(atPixels)), width(imageWidth), height(imageHeight) {
    firstCentre.resize(at.size());
    for (std::size_t n = 0; n < at.size(); ++n) {
      if (!std::isfinite(at[n].x) || !std::isfinite(at[n].y)) continue;  // no triangle uses it
      const auto first = [](double v, int most) {
        const double clamped = ClampToImage(v - 0.5, most);
        const int below = PixelBelow(v - 0.5, most);
        return 2 * below + (clamped > below ? 1 : 0);
      };
      firstCentre[n] = {first(at[n].x, width), first(at[n].y, height)};
    }
  }
  std::vector<Px> at;
  // Twice the last pixel whose centre is not past the node, floor(at - 0.5)
  // clamped, plus one unless the node is on that centre: halved and rounded
  // up, the first centre at or after the node; rounded down, the last one.
  // The least over a triangle's corners gives its first centre, so a
  // triangle round no centre is told from whole numbers alone.
  std::vector<std::array<int32_t, 2>> firstCentre;
  int width;
  int height;
};

// Calls `paint(x, y, weights)` for each pixel whose centre lies in the
// triangle of those nodes, with the centre's barycentric weights.
template <typename Paint>
void ForEachPixelIn(const ImageNodes& nodes, const std::array<int32_t, 3>& corners, Paint&& paint) {
  const auto& f0 = nodes.firstCentre[corners[0]];
  const auto& f1 = nodes.firstCentre[corners[1]];
  const auto& f2 = nodes.firstCentre[corners[2]];
  // A mesh of more cells than pixels has most triangles round no centre:
  // they stop here, before their corners' places are read.
  const int x0 = std::max(0, (std::min({f0[0], f1[0], f2[0]}) + 1) >> 1);
  const int y0 = std::max(0, (std::min({f0[1], f1[1], f2[1]}) + 1) >> 1);
  const int x1 = std::min(nodes.width - 1, std::max({f0[0], f1[0], f2[0]}) >> 1);
  const int y1 = std::min(nodes.height - 1, std::max({f0[1], f1[1], f2[1]}) >> 1);
  if (x1 < x0 || y1 < y0) return;
  const std::array<Px, 3> c = {nodes.at[corners[0]], nodes.at[corners[1]], nodes.at[corners[2]]};
  for (const Px& p : c)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const double area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
  if (!(std::abs(area) > 1e-12)) return;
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
