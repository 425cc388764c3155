#include "host/charts/png_image.h"

#include <algorithm>

#ifdef QEV_HAVE_PNG
#include <png.h>
#endif

namespace qevhost {

RgbaImage::RgbaImage(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

void RgbaImage::Set(int x, int y, Rgb color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)) *
                       4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = 255;
}

#ifdef QEV_HAVE_PNG

bool CanEncodePng() {
  return true;
}

std::string EncodePng(const RgbaImage& image) {
  if (image.width == 0 || image.height == 0) return {};
  // The encoder reports errors through the image's own store; nothing of it
  // escapes this function.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // Fast compression: a third of a big surface chart's time at the default level, for
  // the same pixels and a file as small.
  png.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return {};
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return {};
  }
  out.resize(size);
  return out;
}

#else

bool CanEncodePng() {
  return false;
}

std::string EncodePng(const RgbaImage&) {
  return {};
}

#endif

}  // namespace qevhost
