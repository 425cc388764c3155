/*
 * Real turns infinities and NaN into $N/A, so ConvertTo can pass a number through it unchecked.
 * FormatValue hands numbers and $N/A to AppendScalarText, which appends to the caller's string, so
 * longer texts can be built without a temporary per value.
 */
#include "host/expr/value.h"

#include <charconv>
#include <cmath>

#include "host/expr/scalar.h"

namespace qevhost {

Value Value::Real(double v) {
  if (!std::isfinite(v)) return NA();
  return Value(Data(std::in_place_index<2>, v));
}

std::optional<int32_t> TruncateToInteger(double v) {
  const double t = std::trunc(v);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too. The
  // bounds apply after truncation: 2147483647.9 becomes 2147483647, while 2147483648.0 gives
  // nullopt.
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

void AppendScalarText(std::string& out, Scalar scalar) {
  // The longest int32 takes 11 characters and the longest shortest-form double 24, so to_chars
  // can't run out of room and its error code needs no test.
  char buffer[32];
  std::to_chars_result result{buffer, std::errc()};
  switch (scalar.kind) {
    case Value::Kind::Integer:
      result = std::to_chars(buffer, buffer + sizeof buffer, scalar.integer);
      break;
    case Value::Kind::Real:
      result = std::to_chars(buffer, buffer + sizeof buffer, scalar.real);
      break;
    default:
      out += "$N/A";
      return;
  }
  out.append(buffer, result.ptr);
}

std::string FormatValue(const Value& value) {
  if (value.kind() == Value::Kind::Text) return value.text();
  std::string text;
  AppendScalarText(text, ToScalar(value));
  return text;
}

}  // namespace qevhost
