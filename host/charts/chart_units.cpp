/*
 * Builds axis and legend wording from the units, with length and time each falling back to generic
 * words on its own when empty.
 */
#include "host/charts/chart_units.h"

#include <array>
#include <string_view>

namespace qevhost {

std::string LengthUnits(const ChartUnits& units) {
  return units.length.empty() ? std::string("model length units") : units.length;
}

std::string VelocityUnits(const ChartUnits& units) {
  // No length but time "d" gives "model length units/d".
  if (units.length.empty())
    return units.time.empty() ? std::string("model length per time")
                              : "model length units/" + units.time;
  return units.length +
         (units.time.empty() ? std::string(" per model time unit") : "/" + units.time);
}

std::string MapXTitle(const ChartUnits& units) {
  return "x (" + LengthUnits(units) + ")";
}
std::string MapYTitle(const ChartUnits& units) {
  return "y (" + LengthUnits(units) + ")";
}

std::string TimeUnitName(int code) {
  constexpr std::array<std::string_view, 6> kNames = {"", "s", "min", "h", "d", "years"};
  // Tested before the cast, so a negative code never becomes a huge index.
  if (code < 0 || code >= static_cast<int>(kNames.size())) return {};
  return std::string(kNames[static_cast<std::size_t>(code)]);
}

}  // namespace qevhost
