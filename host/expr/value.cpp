#include "host/expr/value.h"

#include <charconv>
#include <cmath>

namespace qevhost {

Value Value::Real(double v) {
  if (!std::isfinite(v)) return NA();
  return Value(Data(std::in_place_index<2>, v));
}

std::optional<int32_t> TruncateToInteger(double v) {
  const double t = std::trunc(v);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(t);
}

std::optional<Value> ConvertTo(const Value& value, int32_t type) {
  if (value.isNA()) return std::nullopt;
  switch (type) {
    case IntegerValue:
      if (value.kind() == Value::Kind::Integer) return value;
      if (value.kind() == Value::Kind::Real) {
        if (auto i = TruncateToInteger(value.real())) return Value::Integer(*i);
      }
      return std::nullopt;
    case RealValue:
      if (value.isNumber()) return Value::Real(value.number());
      return std::nullopt;
    case TextValue:
      return value.kind() == Value::Kind::Text ? value : Value::Text(FormatValue(value));
    default:
      return std::nullopt;
  }
}

std::string FormatValue(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::NA:
      return "$N/A";
    case Value::Kind::Integer:
      return std::to_string(value.integer());
    case Value::Kind::Real: {
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.real());
      return std::string(buffer, result.ptr);
    }
    case Value::Kind::Text:
      return value.text();
  }
  return {};
}

}  // namespace qevhost
