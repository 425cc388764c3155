#include "host/charts/nice_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qevhost {

double NiceStep(ValueRange range, int maxSteps) {
  const double span = std::abs(range.high - range.low);
  if (!std::isfinite(span) || span <= 0.0) return 1.0;
  const double raw = span / std::max(maxSteps, 1);
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    // A hair of tolerance so that a span of exactly 10 in 5 steps takes 2.
    if (factor * magnitude >= raw * (1.0 - 1e-9)) return factor * magnitude;
  }
  return 10.0 * magnitude;
}

std::vector<double> StepsWithin(ValueRange range, double step) {
  std::vector<double> steps;
  if (!(step > 0.0) || !std::isfinite(range.low) || !std::isfinite(range.high)) return steps;
  const double slack = step * 1e-9;
  const double first = std::ceil((range.low - slack) / step);
  const double last = std::floor((range.high + slack) / step);
  if (!(last - first < 10000.0)) return steps;  // a bound on what any picture can show
  for (double k = first; k <= last; k += 1.0) {
    // Multiplying the count keeps levels exact where repeated adding drifts.
    steps.push_back(k == 0.0 ? 0.0 : k * step);
  }
  return steps;
}

ValueRange Drawable(ValueRange range) {
  if (!std::isfinite(range.low) || !std::isfinite(range.high)) return {0.0, 1.0};
  if (range.low > range.high) std::swap(range.low, range.high);
  if (range.high - range.low > std::abs(range.high) * 1e-12) return range;
  const double half = range.low == 0.0 ? 0.5 : std::abs(range.low) * 0.05;
  return {range.low - half, range.high + half};
}

ValueRange RoundedOut(ValueRange range, double step) {
  return {std::floor(range.low / step + 1e-9) * step, std::ceil(range.high / step - 1e-9) * step};
}

std::string TickLabel(double value, double step) {
  if (!std::isfinite(value)) return "";
  if (std::abs(value) < step * 1e-6) value = 0.0;
  char buffer[64];
  const double magnitude = std::max(std::abs(value), step);
  std::to_chars_result written;
  // World coordinates (a northing of 5125000) stay whole numbers; only what
  // would not fit an axis margin takes the exponent form.
  if (magnitude >= 1e8 || step < 1e-4) {
    // Enough mantissa digits to tell neighbouring ticks apart.
    const int digits = std::clamp(
        static_cast<int>(std::floor(std::log10(magnitude)) - std::floor(std::log10(step))), 0, 12);
    written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits);
  } else {
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 12);
    written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  }
  std::string text(buffer, written.ptr);
  if (text.find_first_not_of("-0.e+") == std::string::npos) return "0";
  return text;
}

}  // namespace qevhost
