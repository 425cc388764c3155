// Rounded steps and levels for axes, legends and contours: 1, 2 or 5 × 10^k.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

struct ValueRange {
  double low = 0.0;
  double high = 0.0;
};

// The smallest 1, 2, 5 × 10^k step that cuts the range into at most
// `maxSteps` parts; a positive finite step for any finite range.
double NiceStep(ValueRange range, int maxSteps);

// The multiples of `step` within the range (inclusive, with a little slack
// for rounding), exact to the step's decimals.
std::vector<double> StepsWithin(ValueRange range, double step);

// A range widened so that it holds something to draw: an empty range grows
// around its value, a non-finite one becomes [0, 1].
ValueRange Drawable(ValueRange range);

// The range widened outwards to whole steps.
ValueRange RoundedOut(ValueRange range, double step);

// A tick value written with as many decimals as the step needs, in
// exponent form for very large or very small steps; never "-0".
std::string TickLabel(double value, double step);

}  // namespace qevhost
