// The charts' colours: a perceptual blue-to-yellow ramp for values and a
// palette of distinct hues for curves.
#pragma once

#include <cstdint>
#include <string>

namespace qevhost {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// The ramp at t in [0, 1] (clamped; NaN gives the low end): dark blue to yellow.
Rgb RampColor(double t);

// Curve colour `index` (cycling), darker hues that read well on white.
Rgb CurveColor(std::size_t index);

// The colour lit by `light` in [0, 1]: 0 black, 1 as it is.
Rgb Lit(Rgb color, double light);

// "#rrggbb".
std::string Hex(Rgb color);

}  // namespace qevhost
