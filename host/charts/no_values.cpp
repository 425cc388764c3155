/*
 * Recognises a model's no-value numbers after rounding to a listing's significant digits, and
 * blanks them in a copy of the mesh. The no-values are rounded once at construction, so each test
 * rounds at most the value at hand.
 */
#include "host/charts/no_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "host/expr/value.h"

namespace qevhost {
namespace {

double Rounded(double value, int digits) {
  if (value == 0.0 || !std::isfinite(value)) return value;
  // At 5 digits 999999 has exponent 5 and scale 0.1, so 99999.9 rounds to 100000 and comes back as
  // 1000000.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const double scale = std::pow(10.0, digits - 1 - exponent);
  return std::round(value * scale) / scale;
}

}  // namespace

NoValues::NoValues(std::vector<double> values, int digits)
    : values_(std::move(values)), digits_(std::clamp(digits, 1, 15)) {
  for (double v : values_) rounded_.push_back(Rounded(v, digits_));
}

bool NoValues::Matches(double value) const {
  // Rounding costs a logarithm; most values are far from every no-value.
  const double tolerance = std::pow(10.0, 1 - digits_);
  for (double r : rounded_) {
    // The smallest normal double keeps the bound above zero when the no-value itself is 0. NaN
    // passes this test but fails the equality below.
    if (std::fabs(value - r) > tolerance * std::fabs(r) + std::numeric_limits<double>::min())
      continue;
    const double v = Rounded(value, digits_);
    if (std::fabs(v - r) <= 1e-12 * std::fabs(r)) return true;
  }
  return false;
}

std::string NoValues::Describe() const {
  if (values_.empty()) return "none";
  std::string text;
  for (double v : values_) text += (text.empty() ? "" : " ") + FormatValue(Value::Real(v));
  return text + " at " + std::to_string(digits_) + " digits";
}

std::unique_ptr<MeshData> WithoutNoValues(const MeshData& mesh, const NoValues& noValues) {
  std::unique_ptr<MeshData> masked;
  for (std::size_t s = 0; s < mesh.sets.size(); ++s) {
    const std::vector<double>& values = mesh.sets[s].values;
    for (std::size_t n = 0; n < values.size(); ++n) {
      if (!noValues.Matches(values[n])) continue;
      // Copied at the first match only, so a mesh without any costs no copy and yields null.
      if (!masked) masked = std::make_unique<MeshData>(mesh);
      masked->sets[s].values[n] = std::numeric_limits<double>::quiet_NaN();
    }
  }
  return masked;
}

}  // namespace qevhost
