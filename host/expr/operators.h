// The operators of the expression language on values.
//
// Arithmetic: integers stay integers while the result fits in 32 bits and
// become reals when it does not; "/" always gives a real, and dividing by
// zero gives $N/A. Any $N/A operand gives $N/A; "+" joins two texts, every
// other arithmetic on a text is $N/A.
// Comparisons give integer 1 or 0. "=" and "!=" compare any two values
// (integers and reals numerically; different kinds are unequal, so
// "x != $N/A" asks whether x has a value); the orderings compare numbers
// with numbers and texts with texts, and are $N/A otherwise.
// "&", "|" and "!" take nonzero as true and keep $N/A where the other operand
// does not decide the result (0 & $N/A is 0, 1 | $N/A is 1).
#pragma once

#include "host/expr/value.h"

namespace qevhost {

enum class BinaryOperator : uint8_t {
  Multiply,
  Divide,
  Add,
  Subtract,
  Greater,
  GreaterEqual,
  Less,
  LessEqual,
  Equal,
  NotEqual,
  And,
  Or,
};

enum class UnaryOperator : uint8_t { Negate, Not, Plus };

Value ApplyBinary(BinaryOperator op, const Value& left, const Value& right);
Value ApplyUnary(UnaryOperator op, const Value& operand);

// The absolute value, by the same integer rule as the arithmetic.
Value AbsoluteValue(const Value& operand);

// Truth of a condition: nullopt for $N/A and texts.
std::optional<bool> Truth(const Value& value);

}  // namespace qevhost
