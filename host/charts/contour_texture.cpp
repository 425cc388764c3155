#include "host/charts/contour_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/charts/line_raster.h"

namespace qevhost {
namespace {

// The share of the map a level's lines may ink before they are a texture.
constexpr double kTextureInk = 0.25;

}  // namespace

ContourTexture::ContourTexture(const PixelRect& map, double lineWidth)
    : map_(map),
      area_{map.left - 1, map.top - 1, map.width + 2, map.height + 2},
      lineWidth_(lineWidth),
      image_(0, 0, {}) {}

bool ContourTexture::Wants(double length) const {
  // A level past what one palette holds is written as lines, after the image.
  return CanEncodePng() && image_.colours.size() < 255 && map_.width > 0 && map_.height > 0 &&
         length * lineWidth_ > kTextureInk * map_.width * map_.height;
}

void ContourTexture::Paint(const Polylines& lines, Rgb color) {
  if (image_.pixels.empty()) {
    image_ = PaletteImage(static_cast<int>(std::ceil(area_.width)),
                          static_cast<int>(std::ceil(area_.height)), {});
  }
  image_.colours.push_back(color);
  const auto number = static_cast<uint8_t>(image_.colours.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    shifted_.clear();
    for (const Px& at : lines[i]) shifted_.push_back({at.x - area_.left, at.y - area_.top});
    PaintPolyline(image_, shifted_, lineWidth_ / 2, number);
  }
}

void ContourTexture::Draw(SvgWriter& svg) {
  if (image_.colours.empty()) return;
  svg.Image(area_.left, area_.top, image_.width, image_.height, EncodePng(image_),
            "class=\"contour-texture\"");
  image_.colours.clear();
  std::fill(image_.pixels.begin(), image_.pixels.end(), uint8_t{0});
}

}  // namespace qevhost
