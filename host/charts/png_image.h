// Pictures of many cells as an image: an RGBA raster, and its PNG bytes
// when the build has a PNG encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/charts/colors.h"

namespace qevhost {

// Transparent until painted; rows top down.
struct RgbaImage {
  RgbaImage(int width, int height);
  void Set(int x, int y, Rgb color);
  int width;
  int height;
  std::vector<uint8_t> pixels;
};

// Pixels that are numbers into a list of at most 255 colours: pixel value
// i + 1 is colours[i], 0 is transparent. A quarter of the bytes to compress.
struct PaletteImage {
  PaletteImage(int width, int height, std::vector<Rgb> colours);
  int width;
  int height;
  std::vector<Rgb> colours;
  std::vector<uint8_t> pixels;
};

// False in a build without a PNG encoder: the charts then draw in vectors.
bool CanEncodePng();

// The PNG file of the image, or empty when it cannot be encoded.
std::string EncodePng(const RgbaImage& image);
std::string EncodePng(const PaletteImage& image);

}  // namespace qevhost
