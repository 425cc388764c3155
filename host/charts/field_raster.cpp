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

ImageNodes NodesOnImage(const std::vector<Px>& picture, const PixelRect& area,
                        const RgbaImage& image) {
  std::vector<Px> at(picture.size());
  for (std::size_t n = 0; n < at.size(); ++n) at[n] = ImagePixel(area, picture[n]);
  return ImageNodes(std::move(at), image.width, image.height);
}

void DrawImage(SvgWriter& svg, const PixelRect& area, const RgbaImage& image,
               std::string_view style) {
  svg.Image(area.left, area.top, static_cast<double>(image.width) / kRasterScale,
            static_cast<double>(image.height) / kRasterScale, EncodePng(image), style);
}

}  // namespace qevhost
