// A value without its text, as the row evaluator keeps one per block: the
// kind and a number (an integer is exact in a double). The operators on
// numbers and $N/A live here once; operators.cpp adds the rules for texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "host/expr/operators.h"
#include "host/expr/value.h"

namespace qevhost {

struct Scalar {
  double number = 0.0;
  Value::Kind kind = Value::Kind::NA;  // never Text where an operator gets it

  static Scalar NA() { return {}; }
  static Scalar Integer(int32_t v) { return {static_cast<double>(v), Value::Kind::Integer}; }
  static Scalar Real(double v) {
    return std::isfinite(v) ? Scalar{v, Value::Kind::Real} : Scalar{};
  }
  static Scalar Boolean(bool v) { return {v ? 1.0 : 0.0, Value::Kind::Integer}; }
  bool isNumber() const { return kind == Value::Kind::Integer || kind == Value::Kind::Real; }
  int64_t integer() const { return static_cast<int64_t>(number); }
};

// A number or $N/A as a Scalar; a text becomes $N/A.
inline Scalar ToScalar(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Integer:
      return Scalar::Integer(value.integer());
    case Value::Kind::Real:
      return {value.real(), Value::Kind::Real};
    default:
      return {};
  }
}

inline Value ToValue(Scalar scalar) {
  switch (scalar.kind) {
    case Value::Kind::Integer:
      return Value::Integer(static_cast<int32_t>(scalar.number));
    case Value::Kind::Real:
      return Value::Real(scalar.number);
    default:
      return Value::NA();
  }
}

// Appends the number as FormatValue shows it: "$N/A", the integer, or the
// shortest real that reads back the same.
void AppendScalarText(std::string& out, Scalar scalar);

namespace scalar_detail {

// An exact 64-bit result kept as an integer where it fits.
inline Scalar Widened(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return {static_cast<double>(v), Value::Kind::Integer};
  return Scalar::Real(static_cast<double>(v));
}

inline std::optional<bool> Truth(Scalar s) {
  if (!s.isNumber()) return std::nullopt;
  return s.number != 0.0;
}

}  // namespace scalar_detail

// The operator on numbers and $N/A, as operators.h describes it.
template <BinaryOperator Op>
inline Scalar ApplyBinaryScalar(Scalar a, Scalar b) {
  using scalar_detail::Widened;
  constexpr bool arithmetic = Op == BinaryOperator::Multiply || Op == BinaryOperator::Divide ||
                              Op == BinaryOperator::Add || Op == BinaryOperator::Subtract;
  if constexpr (arithmetic) {
    if (!a.isNumber() || !b.isNumber()) return Scalar::NA();
    if constexpr (Op == BinaryOperator::Divide) {
      if (b.number == 0.0) return Scalar::NA();
      return Scalar::Real(a.number / b.number);
    } else {
      if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
        const int64_t x = a.integer(), y = b.integer();
        if constexpr (Op == BinaryOperator::Multiply) return Widened(x * y);
        if constexpr (Op == BinaryOperator::Add) return Widened(x + y);
        if constexpr (Op == BinaryOperator::Subtract) return Widened(x - y);
      }
      if constexpr (Op == BinaryOperator::Multiply) return Scalar::Real(a.number * b.number);
      if constexpr (Op == BinaryOperator::Add) return Scalar::Real(a.number + b.number);
      if constexpr (Op == BinaryOperator::Subtract) return Scalar::Real(a.number - b.number);
    }
  } else if constexpr (Op == BinaryOperator::Equal || Op == BinaryOperator::NotEqual) {
    // Numbers numerically; otherwise equal only when both are $N/A.
    const bool equal = a.isNumber() && b.isNumber() ? a.number == b.number : a.kind == b.kind;
    return Scalar::Boolean(Op == BinaryOperator::Equal ? equal : !equal);
  } else if constexpr (Op == BinaryOperator::And || Op == BinaryOperator::Or) {
    const std::optional<bool> x = scalar_detail::Truth(a), y = scalar_detail::Truth(b);
    // The operand that alone decides the result wins over an unknown one.
    constexpr bool decider = Op == BinaryOperator::Or;
    if ((x && *x == decider) || (y && *y == decider)) return Scalar::Boolean(decider);
    if (!x || !y) return Scalar::NA();
    return Scalar::Boolean(!decider);
  } else {
    // Integers are exact in a double, so one comparison serves both kinds.
    if (!a.isNumber() || !b.isNumber()) return Scalar::NA();
    if constexpr (Op == BinaryOperator::Greater) return Scalar::Boolean(a.number > b.number);
    if constexpr (Op == BinaryOperator::GreaterEqual) return Scalar::Boolean(a.number >= b.number);
    if constexpr (Op == BinaryOperator::Less) return Scalar::Boolean(a.number < b.number);
    if constexpr (Op == BinaryOperator::LessEqual) return Scalar::Boolean(a.number <= b.number);
  }
}

template <UnaryOperator Op>
inline Scalar ApplyUnaryScalar(Scalar a) {
  if (!a.isNumber()) return Scalar::NA();
  if constexpr (Op == UnaryOperator::Negate) {
    if (a.kind == Value::Kind::Integer) return scalar_detail::Widened(-a.integer());
    return Scalar::Real(-a.number);
  } else if constexpr (Op == UnaryOperator::Not) {
    return Scalar::Boolean(a.number == 0.0);
  } else {
    return a;
  }
}

inline Scalar AbsoluteScalar(Scalar a) {
  if (!a.isNumber()) return Scalar::NA();
  if (a.kind == Value::Kind::Integer)
    return scalar_detail::Widened(a.integer() < 0 ? -a.integer() : a.integer());
  return Scalar::Real(std::fabs(a.number));
}

// Calls f with the operator as a compile-time constant, so that loops over
// many operands do not switch per operand.
template <typename F>
inline decltype(auto) WithBinaryOperator(BinaryOperator op, F&& f) {
  using B = BinaryOperator;
  switch (op) {
    case B::Multiply:
      return f(std::integral_constant<B, B::Multiply>{});
    case B::Divide:
      return f(std::integral_constant<B, B::Divide>{});
    case B::Add:
      return f(std::integral_constant<B, B::Add>{});
    case B::Subtract:
      return f(std::integral_constant<B, B::Subtract>{});
    case B::Greater:
      return f(std::integral_constant<B, B::Greater>{});
    case B::GreaterEqual:
      return f(std::integral_constant<B, B::GreaterEqual>{});
    case B::Less:
      return f(std::integral_constant<B, B::Less>{});
    case B::LessEqual:
      return f(std::integral_constant<B, B::LessEqual>{});
    case B::Equal:
      return f(std::integral_constant<B, B::Equal>{});
    case B::NotEqual:
      return f(std::integral_constant<B, B::NotEqual>{});
    case B::And:
      return f(std::integral_constant<B, B::And>{});
    case B::Or:
      break;
  }
  return f(std::integral_constant<B, B::Or>{});
}

template <typename F>
inline decltype(auto) WithUnaryOperator(UnaryOperator op, F&& f) {
  using U = UnaryOperator;
  switch (op) {
    case U::Negate:
      return f(std::integral_constant<U, U::Negate>{});
    case U::Not:
      return f(std::integral_constant<U, U::Not>{});
    case U::Plus:
      break;
  }
  return f(std::integral_constant<U, U::Plus>{});
}

}  // namespace qevhost
