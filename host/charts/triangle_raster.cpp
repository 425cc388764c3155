/*
 * Paints one triangle by testing each pixel centre in its bounding box, cut to the image, and
 * hands the centres inside to a callback with their barycentric weights. Triangles with a
 * non-finite corner or almost no area paint nothing.
 */
#include "host/charts/triangle_raster.h"

#include <algorithm>
#include <cmath>

namespace qevhost {

void ForEachPixelIn(const std::array<Px, 3>& c, int width, int height,
                    const std::function<void(int, int, const std::array<double, 3>&)>& paint) {
  for (const Px& p : c)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const double area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
  // Written as a negation so that a NaN area, from corners too large to multiply, returns as well.
  if (!(std::abs(area) > 1e-12)) return;
  const auto low = [](double a, double b, double d) { return std::min({a, b, d}); };
  const auto high = [](double a, double b, double d) { return std::max({a, b, d}); };
  // Pixel x has its centre at x + 0.5. Corners from 2.3 to 4.6 give ceil(1.8) = 2 and floor(4.1) =
  // 4.
  const int x0 = std::max(0, static_cast<int>(std::ceil(low(c[0].x, c[1].x, c[2].x) - 0.5)));
  const int x1 =
      std::min(width - 1, static_cast<int>(std::floor(high(c[0].x, c[1].x, c[2].x) - 0.5)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(low(c[0].y, c[1].y, c[2].y) - 0.5)));
  const int y1 =
      std::min(height - 1, static_cast<int>(std::floor(high(c[0].y, c[1].y, c[2].y) - 0.5)));
  // A centre on a shared edge belongs to both triangles: no pixel is left unpainted.
  constexpr double kEdge = -1e-9;
  for (int y = y0; y <= y1; ++y) {
    const double py = y + 0.5;
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5;
      // The area keeps its sign, so the weights inside are positive for either winding.
      const double w0 = ((c[1].x - px) * (c[2].y - py) - (c[2].x - px) * (c[1].y - py)) / area;
      const double w1 = ((c[2].x - px) * (c[0].y - py) - (c[0].x - px) * (c[2].y - py)) / area;
      const double w2 = 1.0 - w0 - w1;
      if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
      paint(x, y, {w0, w1, w2});
    }
  }
}

}  // namespace qevhost
