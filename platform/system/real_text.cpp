#include "platform/system/real_text.h"

#include <cstdio>

namespace qev {

std::string RealText(double value, int significantDigits) {
  // "-1.2345678901234567e-308" is the longest at 17 digits.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
  return buffer;
}

}  // namespace qev
