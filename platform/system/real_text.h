// A real as printf's "%.Ng" writes it: N significant digits, no trailing
// zeros. One place for the many texts that show or hand on a number.
#pragma once

#include <string>

namespace qev {

std::string RealText(double value, int significantDigits);

}  // namespace qev
