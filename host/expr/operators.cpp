#include "host/expr/operators.h"

#include <cmath>
#include <compare>

namespace qevhost {
namespace {

bool BothIntegers(const Value& a, const Value& b) {
  return a.kind() == Value::Kind::Integer && b.kind() == Value::Kind::Integer;
}

// An exact 64-bit result kept as an integer where it fits.
Value Widened(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return Value::Integer(static_cast<int32_t>(v));
  return Value::Real(static_cast<double>(v));
}

Value Arithmetic(BinaryOperator op, const Value& a, const Value& b) {
  if (a.kind() == Value::Kind::Text && b.kind() == Value::Kind::Text && op == BinaryOperator::Add)
    return Value::Text(a.text() + b.text());
  if (!a.isNumber() || !b.isNumber()) return Value::NA();
  if (op == BinaryOperator::Divide) {
    if (b.number() == 0.0) return Value::NA();
    return Value::Real(a.number() / b.number());
  }
  if (BothIntegers(a, b)) {
    const int64_t x = a.integer(), y = b.integer();
    switch (op) {
      case BinaryOperator::Multiply:
        return Widened(x * y);
      case BinaryOperator::Add:
        return Widened(x + y);
      default:
        return Widened(x - y);
    }
  }
  const double x = a.number(), y = b.number();
  switch (op) {
    case BinaryOperator::Multiply:
      return Value::Real(x * y);
    case BinaryOperator::Add:
      return Value::Real(x + y);
    default:
      return Value::Real(x - y);
  }
}

bool Equal(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return a.number() == b.number();
  if (a.kind() != b.kind()) return false;
  return a.isNA() || a.text() == b.text();
}

Value Ordering(BinaryOperator op, const Value& a, const Value& b) {
  std::partial_ordering order = std::partial_ordering::unordered;
  if (a.isNumber() && b.isNumber()) {
    order = BothIntegers(a, b) ? (a.integer() <=> b.integer()) : (a.number() <=> b.number());
  } else if (a.kind() == Value::Kind::Text && b.kind() == Value::Kind::Text) {
    order = a.text().compare(b.text()) <=> 0;
  } else {
    return Value::NA();
  }
  switch (op) {
    case BinaryOperator::Greater:
      return Value::Boolean(order > 0);
    case BinaryOperator::GreaterEqual:
      return Value::Boolean(order >= 0);
    case BinaryOperator::Less:
      return Value::Boolean(order < 0);
    default:
      return Value::Boolean(order <= 0);
  }
}

Value Logic(BinaryOperator op, const Value& a, const Value& b) {
  const std::optional<bool> x = Truth(a), y = Truth(b);
  // The operand that alone decides the result wins over an unknown one.
  const bool decider = op == BinaryOperator::Or;
  if ((x && *x == decider) || (y && *y == decider)) return Value::Boolean(decider);
  if (!x || !y) return Value::NA();
  return Value::Boolean(!decider);
}

}  // namespace

std::optional<bool> Truth(const Value& value) {
  if (!value.isNumber()) return std::nullopt;
  return value.number() != 0.0;
}

Value ApplyBinary(BinaryOperator op, const Value& left, const Value& right) {
  switch (op) {
    case BinaryOperator::Multiply:
    case BinaryOperator::Divide:
    case BinaryOperator::Add:
    case BinaryOperator::Subtract:
      return Arithmetic(op, left, right);
    case BinaryOperator::Greater:
    case BinaryOperator::GreaterEqual:
    case BinaryOperator::Less:
    case BinaryOperator::LessEqual:
      return Ordering(op, left, right);
    case BinaryOperator::Equal:
      return Value::Boolean(Equal(left, right));
    case BinaryOperator::NotEqual:
      return Value::Boolean(!Equal(left, right));
    case BinaryOperator::And:
    case BinaryOperator::Or:
      return Logic(op, left, right);
  }
  return Value::NA();
}

Value ApplyUnary(UnaryOperator op, const Value& operand) {
  if (!operand.isNumber()) return Value::NA();
  switch (op) {
    case UnaryOperator::Negate:
      if (operand.kind() == Value::Kind::Integer) return Widened(-int64_t{operand.integer()});
      return Value::Real(-operand.real());
    case UnaryOperator::Not:
      return Value::Boolean(operand.number() == 0.0);
    case UnaryOperator::Plus:
      return operand;
  }
  return Value::NA();
}

Value AbsoluteValue(const Value& operand) {
  if (!operand.isNumber()) return Value::NA();
  if (operand.kind() == Value::Kind::Integer) return Widened(std::abs(int64_t{operand.integer()}));
  return Value::Real(std::fabs(operand.real()));
}

}  // namespace qevhost
