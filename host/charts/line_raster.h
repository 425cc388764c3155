// Lines painted into a raster: contour lines denser than the picture's
// pixels cost the pixels, not the points.
#pragma once

#include <cstdint>
#include <span>

#include "host/charts/png_image.h"
#include "host/charts/svg_writer.h"

namespace qevhost {

// Sets the pixels whose centre lies within `halfWidth` of the polyline
// (points in image pixels) to colour number `colour`; segments with a point
// that is not finite are left out.
void PaintPolyline(PaletteImage& image, std::span<const Px> points, double halfWidth,
                   uint8_t colour);

}  // namespace qevhost
