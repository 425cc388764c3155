/*
 * Applies the language's operators to values by turning the operands into scalars, running the
 * scalar function for the operator and turning the outcome back into a value. ApplyBinary first
 * sends any pair with a text to WithText, which joins and compares texts itself and passes only
 * And and Or on to the scalar functions.
 */
#include "host/expr/operators.h"

#include <compare>

#include "host/expr/scalar.h"

namespace qevhost {
namespace {

bool IsText(const Value& v) {
  return v.kind() == Value::Kind::Text;
}

// Where a text takes part; a text counts as $N/A wherever it has no rule.
Value WithText(BinaryOperator op, const Value& a, const Value& b) {
  const bool bothTexts = IsText(a) && IsText(b);
  switch (op) {
    case BinaryOperator::Add:
      return bothTexts ? Value::Text(a.text() + b.text()) : Value::NA();
    case BinaryOperator::Equal:
    case BinaryOperator::NotEqual: {
      const bool equal = bothTexts && a.text() == b.text();
      return Value::Boolean(op == BinaryOperator::Equal ? equal : !equal);
    }
    case BinaryOperator::Greater:
    case BinaryOperator::GreaterEqual:
    case BinaryOperator::Less:
    case BinaryOperator::LessEqual: {
      if (!bothTexts) return Value::NA();
      // Only the sign of compare matters. Characters are compared by code, so "B" comes before
      // "a".
      const std::strong_ordering order = a.text().compare(b.text()) <=> 0;
      if (op == BinaryOperator::Greater) return Value::Boolean(order > 0);
      if (op == BinaryOperator::GreaterEqual) return Value::Boolean(order >= 0);
      if (op == BinaryOperator::Less) return Value::Boolean(order < 0);
      return Value::Boolean(order <= 0);
    }
    case BinaryOperator::And:
    case BinaryOperator::Or:
      return ToValue(WithBinaryOperator(op, [&](auto o) {
        return ApplyBinaryScalar<decltype(o)::value>(ToScalar(a), ToScalar(b));
      }));
    default:
      return Value::NA();
  }
}

}  // namespace

std::optional<bool> Truth(const Value& value) {
  if (!value.isNumber()) return std::nullopt;
  // Only zero is false: 0.1 and -3 are true.
  return value.number() != 0.0;
}

Value ApplyBinary(BinaryOperator op, const Value& left, const Value& right) {
  if (IsText(left) || IsText(right)) return WithText(op, left, right);
  // The operator is known only at run time, but the lambda receives it as a type, so its value can
  // serve as a template argument.
  return ToValue(WithBinaryOperator(op, [&](auto o) {
    return ApplyBinaryScalar<decltype(o)::value>(ToScalar(left), ToScalar(right));
  }));
}

Value ApplyUnary(UnaryOperator op, const Value& operand) {
  return ToValue(WithUnaryOperator(
      op, [&](auto o) { return ApplyUnaryScalar<decltype(o)::value>(ToScalar(operand)); }));
}

Value AbsoluteValue(const Value& operand) {
  return ToValue(AbsoluteScalar(ToScalar(operand)));
}

}  // namespace qevhost
