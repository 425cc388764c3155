/*
 * Computes 8-bit colours from two fixed tables: ramp positions blend neighbouring stops, while
 * curve indexes wrap around the palette. Dimming reuses the ramp's rounding blend, starting from
 * black.
 */
#include "host/charts/colors.h"

#include <array>
#include <cmath>

namespace qevhost {
namespace {

// Stops are evenly spaced, entry i at t = i/8, so adding one shifts the others.
constexpr std::array<Rgb, 9> kRamp = {{{0x44, 0x01, 0x54},
                                       {0x47, 0x2d, 0x7b},
                                       {0x3b, 0x52, 0x8b},
                                       {0x2c, 0x72, 0x8e},
                                       {0x21, 0x91, 0x8c},
                                       {0x28, 0xae, 0x80},
                                       {0x5e, 0xc9, 0x62},
                                       {0xad, 0xdc, 0x30},
                                       {0xfd, 0xe7, 0x25}}};

constexpr std::array<Rgb, 8> kCurves = {{{0x1f, 0x77, 0xb4},
                                         {0xd6, 0x27, 0x28},
                                         {0x2c, 0xa0, 0x2c},
                                         {0xff, 0x7f, 0x0e},
                                         {0x94, 0x67, 0xbd},
                                         {0x8c, 0x56, 0x4b},
                                         {0xe3, 0x77, 0xc2},
                                         {0x17, 0xbe, 0xcf}}};

// Operands promote to int, so b below a gives a negative step instead of wrapping; t within [0, 1]
// keeps the result in a byte.
uint8_t Mix(uint8_t a, uint8_t b, double t) {
  return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

Rgb RampColor(double t) {
  if (!(t > 0.0)) return kRamp.front();
  // Returning here keeps index + 1 inside the table below.
  if (t >= 1.0) return kRamp.back();
  // For t = 0.3, at is 2.4: 0.4 of the way from entry 2 to entry 3.
  const double at = t * (kRamp.size() - 1);
  const auto index = static_cast<std::size_t>(at);
  const double part = at - static_cast<double>(index);
  const Rgb& a = kRamp[index];
  const Rgb& b = kRamp[index + 1];
  return {Mix(a.r, b.r, part), Mix(a.g, b.g, part), Mix(a.b, b.b, part)};
}

Rgb CurveColor(std::size_t index) {
  return kCurves[index % kCurves.size()];
}

Rgb Lit(Rgb color, double light) {
  // The negated test also turns NaN into 0.
  if (!(light > 0.0)) light = 0.0;
  if (light > 1.0) light = 1.0;
  return {Mix(0, color.r, light), Mix(0, color.g, light), Mix(0, color.b, light)};
}

std::string Hex(Rgb color) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (uint8_t part : {color.r, color.g, color.b}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 15];
  }
  return text;
}

}  // namespace qevhost
