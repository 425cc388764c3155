// Reals as "%lf" prints them (fixed notation, six decimals, "inf"/"nan"),
// independent of the locale.
#pragma once

#include <string>

namespace qev {

void AppendFixedReal(std::string& out, double value);

}  // namespace qev
