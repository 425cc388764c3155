/*
 * Checks the operators, AbsoluteValue and the conversion of values against expected results, with
 * weight on the edges: results beyond 32 bits, division by zero, $N/A operands and texts. The
 * binary cases run through one table and loop, the others stand as single checks. The shared
 * values are constant, so the tests do not depend on their order.
 */
#include "host/expr/operators.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qevhost {
namespace {

using B = BinaryOperator;
const Value I1 = Value::Integer(1), I0 = Value::Integer(0), NA = Value::NA();

struct BinaryCase {
  B op;
  Value left, right, expected;
};

TEST(Operators, BinaryTable) {
  // 65536 * 65536 is 4294967296 and INT32_MIN - 1 is -2147483649, both outside 32 bits, so reals
  // are expected. 1e300 * 1e300 exceeds the range of a double and must come out as $N/A.
  const BinaryCase cases[] = {
      {B::Add, Value::Integer(2), Value::Integer(3), Value::Integer(5)},
      {B::Add, Value::Integer(2), Value::Real(0.5), Value::Real(2.5)},
      {B::Multiply, Value::Integer(65536), Value::Integer(65536), Value::Real(4294967296.0)},
      {B::Subtract, Value::Integer(INT32_MIN), Value::Integer(1), Value::Real(-2147483649.0)},
      {B::Divide, Value::Integer(1), Value::Integer(2), Value::Real(0.5)},
      {B::Divide, Value::Integer(1), Value::Integer(0), NA},
      {B::Divide, Value::Real(1), Value::Real(0.0), NA},
      {B::Multiply, Value::Real(1e300), Value::Real(1e300), NA},
      {B::Add, NA, I1, NA},
      {B::Add, Value::Text("ab"), Value::Text("c"), Value::Text("abc")},
      {B::Multiply, Value::Text("ab"), I1, NA},
      {B::Greater, Value::Real(2.5), Value::Integer(2), I1},
      {B::LessEqual, Value::Integer(2), Value::Integer(2), I1},
      {B::Less, Value::Text("a"), Value::Text("b"), I1},
      {B::Less, Value::Text("a"), I1, NA},
      {B::Greater, NA, I0, NA},
      {B::Equal, Value::Integer(3), Value::Real(3.0), I1},
      {B::NotEqual, Value::Real(0.1), NA, I1},
      {B::NotEqual, NA, NA, I0},
      {B::Equal, NA, NA, I1},
      {B::Equal, Value::Text("1"), I1, I0},
      {B::And, I1, Value::Real(2.0), I1},
      {B::And, I0, NA, I0},
      {B::And, I1, NA, NA},
      {B::Or, NA, I1, I1},
      {B::Or, I0, NA, NA},
      {B::Or, I0, I0, I0},
  };
  for (const BinaryCase& c : cases) {
    // A failure prints the operator as its position in the enum, so op2 means Add.
    EXPECT_EQ(ApplyBinary(c.op, c.left, c.right), c.expected)
        << FormatValue(c.left) << " op" << static_cast<int>(c.op) << " " << FormatValue(c.right);
  }
}

TEST(Operators, UnaryAndAbs) {
  // The largest 32-bit integer is 2147483647, so the negated INT32_MIN fits only in a real; its
  // absolute value below is the same case.
  EXPECT_EQ(ApplyUnary(UnaryOperator::Negate, Value::Integer(INT32_MIN)),
            Value::Real(2147483648.0));
  EXPECT_EQ(ApplyUnary(UnaryOperator::Negate, Value::Real(1.5)), Value::Real(-1.5));
  EXPECT_EQ(ApplyUnary(UnaryOperator::Not, Value::Real(0.0)), I1);
  EXPECT_EQ(ApplyUnary(UnaryOperator::Not, Value::Integer(-3)), I0);
  EXPECT_EQ(ApplyUnary(UnaryOperator::Not, NA), NA);
  EXPECT_EQ(ApplyUnary(UnaryOperator::Negate, Value::Text("x")), NA);
  EXPECT_EQ(AbsoluteValue(Value::Integer(-4)), Value::Integer(4));
  EXPECT_EQ(AbsoluteValue(Value::Integer(INT32_MIN)), Value::Real(2147483648.0));
  EXPECT_EQ(AbsoluteValue(Value::Real(-0.25)), Value::Real(0.25));
  EXPECT_EQ(AbsoluteValue(NA), NA);
}

TEST(Values, ConversionToRequestedTypes) {
  // Conversion to integer cuts toward zero, so -2.9 gives -2 and not -3.
  EXPECT_EQ(ConvertTo(Value::Real(2.9), IntegerValue), Value::Integer(2));
  EXPECT_EQ(ConvertTo(Value::Real(-2.9), IntegerValue), Value::Integer(-2));
  // 3e9 lies above 2147483647, so there is no integer to give.
  EXPECT_EQ(ConvertTo(Value::Real(3e9), IntegerValue), std::nullopt);
  EXPECT_EQ(ConvertTo(Value::Integer(7), RealValue), Value::Real(7.0));
  EXPECT_EQ(ConvertTo(Value::Real(0.1), TextValue), Value::Text("0.1"));
  EXPECT_EQ(ConvertTo(Value::Integer(-1), TextValue), Value::Text("-1"));
  EXPECT_EQ(ConvertTo(Value::Text("5"), IntegerValue), std::nullopt);
  EXPECT_EQ(ConvertTo(NA, IntegerValue), std::nullopt);
  EXPECT_EQ(ConvertTo(NA, TextValue), std::nullopt);
  EXPECT_EQ(ConvertTo(I1, 99), std::nullopt);
  // A NaN becomes $N/A on construction, so code that computes a real need not test for it.
  EXPECT_TRUE(Value::Real(NAN).isNA());
  EXPECT_EQ(FormatValue(NA), "$N/A");
  EXPECT_EQ(FormatValue(Value::Real(1e-5)), "1e-05");
}

}  // namespace
}  // namespace qevhost
