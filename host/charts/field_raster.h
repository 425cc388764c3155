// A value set over the triangles painted as an image of its colour classes,
// for meshes with more cells than the picture has pixels.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/charts/colors.h"
#include "host/charts/field_mesh.h"
#include "host/charts/plot_frame.h"
#include "host/charts/png_image.h"
#include "host/charts/triangle_raster.h"

namespace qevhost {

// Whether a chart of that many triangles is drawn as an image.
bool WantsRaster(std::size_t triangles);

// An image of `area` (picture pixels) at kRasterScale.
RgbaImage ImageOver(const PixelRect& area);

// Where a picture pixel lands in an image of `area`.
inline Px ImagePixel(const PixelRect& area, Px at) {
  return {(at.x - area.left) * kRasterScale, (at.y - area.top) * kRasterScale};
}

// The nodes at `picture` pixels where an image of `area` shows them, placed
// in the array they came in: a big mesh's pixels are not held twice.
ImageNodes NodesOnImage(std::vector<Px> picture, const PixelRect& area, const RgbaImage& image);

// The image stretched over `area`, or nothing when it cannot be encoded.
void DrawImage(SvgWriter& svg, const PixelRect& area, const RgbaImage& image,
               std::string_view style);

}  // namespace qevhost
