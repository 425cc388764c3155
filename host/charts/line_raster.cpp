/*
 * Paints a polyline segment by segment, colouring pixels whose centres lie within the half width
 * of a segment, so ends and joints come out round and later paint replaces earlier.
 */
#include "host/charts/line_raster.h"

#include <algorithm>
#include <cmath>

#include "host/charts/triangle_raster.h"

namespace qevhost {
namespace {

void PaintSegment(PaletteImage& image, Px a, Px b, double halfWidth, uint8_t colour) {
  // A point that is not finite drops the segments touching it, leaving a gap.
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
    return;
  // The pixels whose centre x + 0.5 lies within the segment's box widened by the half width.
  const int x0 = std::max(0, PixelAbove(std::min(a.x, b.x) - halfWidth - 0.5, image.width));
  const int x1 =
      std::min(image.width - 1, PixelBelow(std::max(a.x, b.x) + halfWidth - 0.5, image.width));
  const int y0 = std::max(0, PixelAbove(std::min(a.y, b.y) - halfWidth - 0.5, image.height));
  const int y1 =
      std::min(image.height - 1, PixelBelow(std::max(a.y, b.y) + halfWidth - 0.5, image.height));
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // Zero length keeps t at 0 below, so the segment becomes a disc around `a`.
  const double along = length2 > 0.0 ? 1.0 / length2 : 0.0;
  const double reach2 = halfWidth * halfWidth;
  for (int y = y0; y <= y1; ++y) {
    const double py = y + 0.5 - a.y;
    uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5 - a.x;
      // The nearest point, held between the ends: from (2, 2) to (6, 2), centre (6.5, 1.5) gives
      // 1.125, clamped to 1, and a squared distance of 0.5.
      const double t = std::clamp((px * dx + py * dy) * along, 0.0, 1.0);
      const double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= reach2) row[x] = colour;
    }
  }
}

}  // namespace

void PaintPolyline(PaletteImage& image, std::span<const Px> points, double halfWidth,
                   uint8_t colour) {
  // The loop needs two points, so a lone one is painted here.
  if (points.size() == 1) PaintSegment(image, points[0], points[0], halfWidth, colour);
  for (std::size_t i = 1; i < points.size(); ++i)
    PaintSegment(image, points[i - 1], points[i], halfWidth, colour);
}

}  // namespace qevhost
