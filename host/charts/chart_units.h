// The units a chart names on its axes and legends: the length unit the
// modeller set (`units length`) and the model's time unit, each empty where
// nothing says.
#pragma once

#include <string>

namespace qevhost {

struct ChartUnits {
  std::string length;  // "m", "ft", …; empty: "model length units"
  std::string time;    // "s", "min", "h", "d", "years"; empty when the model leaves it undefined
};

// "m", or "model length units" without a length unit.
std::string LengthUnits(const ChartUnits& units);
// "m/d", "m per model time unit", "model length per time".
std::string VelocityUnits(const ChartUnits& units);
// The axis titles of a map of the plan: "x (m)".
std::string MapXTitle(const ChartUnits& units);
std::string MapYTitle(const ChartUnits& units);

// The model's time unit code (ITMUNI) as a chart names it: empty for 0 or
// any code the model does not define.
std::string TimeUnitName(int code);

}  // namespace qevhost
