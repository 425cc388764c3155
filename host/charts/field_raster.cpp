/*
 * Sizes an image for a chart area, moves mesh nodes into its pixels and places the encoded result
 * in the SVG; all steps need the same `area` to line up.
 */
#include "host/charts/field_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qevhost {

bool WantsRaster(std::size_t triangles) {
  return triangles > kRasterTriangles && CanEncodePng();
}

RgbaImage ImageOver(const PixelRect& area) {
  return RgbaImage(static_cast<int>(std::ceil(area.width * kRasterScale)),
                   static_cast<int>(std::ceil(area.height * kRasterScale)));
}

ImageNodes NodesOnImage(std::vector<Px> picture, const PixelRect& area, const RgbaImage& image) {
  for (Px& at : picture) at = ImagePixel(area, at);
  return ImageNodes(std::move(picture), image.width, image.height);
}

void DrawImage(SvgWriter& svg, const PixelRect& area, const RgbaImage& image,
               std::string_view style) {
  // Sized from the image, whose rounding up may pass `area`, so pixels keep the scale ImagePixel
  // uses.
  svg.Image(area.left, area.top, static_cast<double>(image.width) / kRasterScale,
            static_cast<double>(image.height) / kRasterScale, EncodePng(image), style);
}

}  // namespace qevhost
