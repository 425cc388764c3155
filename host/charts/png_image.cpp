#include "host/charts/png_image.h"

#include <algorithm>
#include <utility>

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

PaletteImage::PaletteImage(int w, int h, std::vector<Rgb> list)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      colours(std::move(list)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {
  if (colours.size() > 255) colours.resize(255);
}

#ifdef QEV_HAVE_PNG

bool CanEncodePng() {
  return true;
}

namespace {

// The PNG file of `pixels` in the format, colours by number when `colormap` is given.
std::string Encode(int width, int height, uint32_t format, const void* pixels,
                   const std::vector<uint8_t>& colormap) {
  if (width == 0 || height == 0) return {};
  // The encoder reports errors through the image's own store; nothing of it
  // escapes this function.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = format;
  png.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
  // Fast compression: a third of a big surface chart's time at the default level, for
  // the same pixels and a file as small.
  png.flags = PNG_IMAGE_FLAG_FAST;
  const void* map = colormap.empty() ? nullptr : colormap.data();
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, pixels, 0, map)) {
    png_image_free(&png);
    return {};
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels, 0, map)) {
    png_image_free(&png);
    return {};
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string EncodePng(const RgbaImage& image) {
  return Encode(image.width, image.height, PNG_FORMAT_RGBA, image.pixels.data(), {});
}

std::string EncodePng(const PaletteImage& image) {
  std::vector<uint8_t> colormap{0, 0, 0, 0};
  for (const Rgb& c : image.colours) colormap.insert(colormap.end(), {c.r, c.g, c.b, 255});
  return Encode(image.width, image.height, PNG_FORMAT_RGBA_COLORMAP, image.pixels.data(), colormap);
}

#else

bool CanEncodePng() {
  return false;
}

std::string EncodePng(const RgbaImage&) {
  return {};
}

std::string EncodePng(const PaletteImage&) {
  return {};
}

#endif

}  // namespace qevhost
