/*
 * Reads the text with strtod and accepts it only when the number fills the whole text.
 */
#include "host/expr/parameter_value.h"

#include <cerrno>
#include <cstdlib>

namespace qevhost {

Value ParameterValue(const std::string& text, bool integer) {
  if (text.empty()) return Value::NA();
  // Cleared first, because strtod sets errno only on failure.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (*end != '\0' || errno == ERANGE) return Value::NA();
  if (!integer) return Value::Real(v);
  const auto i = TruncateToInteger(v);
  return i ? Value::Integer(*i) : Value::NA();
}

}  // namespace qevhost
