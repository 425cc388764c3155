// A value without its text, as the row evaluator keeps one per block: the
// kind and its integer or real. The operators on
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
  int32_t integer = 0;  // kind Integer, or the index of a row's text
  Value::Kind kind = Value::Kind::NA;
  double real = 0.0;  // kind Real

  static Scalar NA() { return {}; }
  static Scalar Integer(int32_t v) { return Of(Value::Kind::Integer, v); }
  static Scalar Real(double v) { return std::isfinite(v) ? RealAsIs(v) : Scalar{}; }
  static Scalar RealAsIs(double v) { return {0, Value::Kind::Real, v}; }
  static Scalar Of(Value::Kind kind, int32_t v) { return {v, kind, 0.0}; }
  static Scalar Boolean(bool v) { return Integer(v ? 1 : 0); }
  bool isNumber() const { return kind == Value::Kind::Integer || kind == Value::Kind::Real; }
  // An integer or real as a double; only for numbers.
  double number() const { return kind == Value::Kind::Integer ? integer : real; }
};

// A number or $N/A as a Scalar; a text becomes $N/A.
inline Scalar ToScalar(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Integer:
      return Scalar::Integer(value.integer());
    case Value::Kind::Real:
      return Scalar::RealAsIs(value.real());
    default:
      return {};
  }
}

inline Value ToValue(Scalar scalar) {
  switch (scalar.kind) {
    case Value::Kind::Integer:
      return Value::Integer(scalar.integer);
    case Value::Kind::Real:
      return Value::Real(scalar.real);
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
  if (v >= INT32_MIN && v <= INT32_MAX) return Scalar::Integer(static_cast<int32_t>(v));
  return Scalar::Real(static_cast<double>(v));
}

inline bool BothIntegers(Scalar a, Scalar b) {
  return a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer;
}

inline std::optional<bool> Truth(Scalar s) {
  if (s.kind == Value::Kind::Integer) return s.integer != 0;
  if (s.kind == Value::Kind::Real) return s.real != 0.0;
  return std::nullopt;
}

}  // namespace scalar_detail

// An ordering operator on two numbers of one type.
template <BinaryOperator Op, typename T>
inline bool Compare(T x, T y) {
  if constexpr (Op == BinaryOperator::Greater) return x > y;
  if constexpr (Op == BinaryOperator::GreaterEqual) return x >= y;
  if constexpr (Op == BinaryOperator::Less) return x < y;
  return x <= y;
}

// The operator on numbers and $N/A, as operators.h describes it.
template <BinaryOperator Op>
inline Scalar ApplyBinaryScalar(Scalar a, Scalar b) {
  using scalar_detail::BothIntegers;
  using scalar_detail::Widened;
  constexpr bool arithmetic = Op == BinaryOperator::Multiply || Op == BinaryOperator::Divide ||
                              Op == BinaryOperator::Add || Op == BinaryOperator::Subtract;
  if constexpr (arithmetic) {
    if (!a.isNumber() || !b.isNumber()) return Scalar::NA();
    if constexpr (Op == BinaryOperator::Divide) {
      if (b.number() == 0.0) return Scalar::NA();
      return Scalar::Real(a.number() / b.number());
    } else {
      if (BothIntegers(a, b)) {
        const int64_t x = a.integer, y = b.integer;
        if constexpr (Op == BinaryOperator::Multiply) return Widened(x * y);
        if constexpr (Op == BinaryOperator::Add) return Widened(x + y);
        if constexpr (Op == BinaryOperator::Subtract) return Widened(x - y);
      }
      if constexpr (Op == BinaryOperator::Multiply) return Scalar::Real(a.number() * b.number());
      if constexpr (Op == BinaryOperator::Add) return Scalar::Real(a.number() + b.number());
      if constexpr (Op == BinaryOperator::Subtract) return Scalar::Real(a.number() - b.number());
    }
  } else if constexpr (Op == BinaryOperator::Equal || Op == BinaryOperator::NotEqual) {
    // Numbers numerically; otherwise equal only when both are $N/A.
    bool equal = a.kind == b.kind;
    if (BothIntegers(a, b))
      equal = a.integer == b.integer;
    else if (a.isNumber() && b.isNumber())
      equal = a.number() == b.number();
    return Scalar::Boolean(Op == BinaryOperator::Equal ? equal : !equal);
  } else if constexpr (Op == BinaryOperator::And || Op == BinaryOperator::Or) {
    const std::optional<bool> x = scalar_detail::Truth(a), y = scalar_detail::Truth(b);
    // The operand that alone decides the result wins over an unknown one.
    constexpr bool decider = Op == BinaryOperator::Or;
    if ((x && *x == decider) || (y && *y == decider)) return Scalar::Boolean(decider);
    if (!x || !y) return Scalar::NA();
    return Scalar::Boolean(!decider);
  } else {
    if (!a.isNumber() || !b.isNumber()) return Scalar::NA();
    if (BothIntegers(a, b)) return Scalar::Boolean(Compare<Op>(a.integer, b.integer));
    return Scalar::Boolean(Compare<Op>(a.number(), b.number()));
  }
}

template <UnaryOperator Op>
inline Scalar ApplyUnaryScalar(Scalar a) {
  if (!a.isNumber()) return Scalar::NA();
  if constexpr (Op == UnaryOperator::Negate) {
    if (a.kind == Value::Kind::Integer) return scalar_detail::Widened(-int64_t{a.integer});
    return Scalar::Real(-a.real);
  } else if constexpr (Op == UnaryOperator::Not) {
    return Scalar::Boolean(!*scalar_detail::Truth(a));
  } else {
    return a;
  }
}

inline Scalar AbsoluteScalar(Scalar a) {
  if (!a.isNumber()) return Scalar::NA();
  if (a.kind == Value::Kind::Integer) {
    const int64_t x = a.integer;
    return scalar_detail::Widened(x < 0 ? -x : x);
  }
  return Scalar::Real(std::fabs(a.real));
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
