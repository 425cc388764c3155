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

// False in a build without a PNG encoder: the charts then draw in vectors.
bool CanEncodePng();

// The PNG file of the image, or empty when it cannot be encoded.
std::string EncodePng(const RgbaImage& image);

}  // namespace qevhost
