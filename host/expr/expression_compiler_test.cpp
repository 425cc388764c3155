/*
 * Compiles short formulas against a fake environment with two layers. Valid ones are evaluated and
 * their values compared; invalid ones must yield a given column, offending text and message.
 * Further tests push nesting far past the depth limit and run the collecting check over a formula
 * with several unknown names.
 */
#include "host/expr/expression_compiler.h"

#include <gtest/gtest.h>

#include "host/expr/fake_expression_environment.h"

namespace qevhost {
namespace {

// Each test starts with a new env holding the same two layers. Their names contain blanks, so
// formulas that use them exercise the longest-name match.
class ExpressionCompiler : public ::testing::Test {
 protected:
  void SetUp() override {
    env.AddLayer("Elevation Top Unit1", Value::Real(10.0));
    env.AddLayer("Elevation Bottom Unit1", Value::Real(4.0));
  }
  Value Eval(std::string_view text) {
    CompileResult compiled = Compile(text, env);
    EXPECT_TRUE(compiled.ok()) << text << ": " << compiled.error.Describe();
    // EXPECT_TRUE doesn't end the function, and compiled.expression is empty here, so it must not
    // be dereferenced.
    if (!compiled.ok()) return Value::Text("compile error");
    return compiled.expression->Evaluate(env, nullptr);
  }
  FakeExpressionEnvironment env;
};

TEST_F(ExpressionCompiler, NumbersTextsAndNA) {
  EXPECT_EQ(Eval("1"), Value::Integer(1));
  EXPECT_EQ(Eval("0.1"), Value::Real(0.1));
  EXPECT_EQ(Eval("1.E-5"), Value::Real(1e-5));
  EXPECT_EQ(Eval(".5e+1"), Value::Real(5.0));
  // One above the largest 32-bit integer, so the literal is read as a real; the minus in the next
  // line applies to that real.
  EXPECT_EQ(Eval("2147483648"), Value::Real(2147483648.0));
  EXPECT_EQ(Eval("-2147483648"), Value::Real(-2147483648.0));
  EXPECT_EQ(Eval("\"a b\""), Value::Text("a b"));
  EXPECT_EQ(Eval("$N/A"), Value::NA());
  EXPECT_EQ(Eval(" \t7 "), Value::Integer(7));
}

TEST_F(ExpressionCompiler, PrecedenceAndParentheses) {
  struct Case {
    std::string_view text;
    Value expected;
  };
  // Several cases would give another value under another grouping: 8/(4/2) is 4, not 1, and
  // (1|0)&0 is 0 where 1|0&0 is 1. 1<2=1 is read as (1<2)=1, as comparisons share one level.
  const Case cases[] = {
      {"1+2*3", Value::Integer(7)},
      {"(1+2)*3", Value::Integer(9)},
      {"10-4-3", Value::Integer(3)},
      {"8/4/2", Value::Real(1.0)},
      {"-2*-3", Value::Integer(6)},
      {"-(2+3)", Value::Integer(-5)},
      {"!0+1", Value::Integer(2)},
      {"!(0+1)", Value::Integer(0)},
      {"1+2>2", Value::Integer(1)},
      {"1<2=1", Value::Integer(1)},
      {"3>=3&2<=1", Value::Integer(0)},
      {"1|0&0", Value::Integer(1)},
      {"(1|0)&0", Value::Integer(0)},
      {"0|1>2", Value::Integer(0)},
      {"2!=3", Value::Integer(1)},
      {"2<=-1", Value::Integer(0)},
      {"Elevation Top Unit1-Elevation Bottom Unit1", Value::Real(6.0)},
      {"Elevation Top Unit1 * 2 - 1", Value::Real(19.0)},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.text), c.expected) << c.text;
}

struct ErrorCase {
  std::string_view text;
  std::size_t column;
  std::string_view offending;
  std::string_view described;
};

TEST_F(ExpressionCompiler, ErrorsNameColumnAndText) {
  // Columns tell where the offending text starts: in "2*Elevation Top Unit7-1" the name follows
  // two characters, so 3. In "1 == 1" the first "=" is taken as the operator and the second, at 4,
  // is refused.
  const ErrorCase cases[] = {
      {"", 1, "", "column 1: empty expression"},
      {"1 +", 4, "", "column 4: unexpected end of expression"},
      {"1 2", 3, "2", "column 3: unexpected \"2\""},
      {"(1+2", 5, "", "column 5: \"(\" is not closed: expected \")\""},
      {"If(1,2 3)", 8, "3", "column 8: \"(\" is not closed: expected \")\" but found \"3\""},
      {"1 + \"abc", 5, "\"abc", "column 5: text \"abc has no closing quote"},
      {"2*Elevation Top Unit7-1", 3, "Elevation Top Unit7",
       "column 3: unknown name \"Elevation Top Unit7\""},
      {"Elevation Top Unit1.Kx+1", 21, "Kx",
       "column 21: unknown parameter \"Kx\" of layer \"Elevation Top Unit1\""},
      {"Elevation Top Unit1.", 20, ".", "column 20: unexpected \".\""},
      {"Foo(1)", 1, "Foo", "column 1: unknown function \"Foo\""},
      {"1+numrows()", 3, "numrows",
       "column 3: unknown function \"numrows\" (names are case-sensitive: \"NumRows\")"},
      {"If(1,2)", 1, "If", "column 1: \"If\" takes 3 arguments, 2 given"},
      {"NumRows(1)", 1, "NumRows", "column 1: \"NumRows\" takes no arguments, 1 given"},
      {"Abs()", 1, "Abs", "column 1: \"Abs\" takes 1 argument, 0 given"},
      {"Interpolate(3)", 13, "3",
       "column 13: \"Interpolate\" needs a layer or layer.parameter name first"},
      {"1e999", 1, "1e999", "column 1: number \"1e999\" is out of range"},
      {"1 == 1", 4, "=", "column 4: unexpected \"=\""},
      {"$N/B", 1, "$", "column 1: unexpected \"$\""},
  };
  for (const ErrorCase& c : cases) {
    const CompileResult compiled = Compile(c.text, env);
    ASSERT_FALSE(compiled.ok()) << c.text;
    EXPECT_EQ(compiled.error.column, c.column) << c.text;
    EXPECT_EQ(compiled.error.text, c.offending) << c.text;
    EXPECT_EQ(compiled.error.Describe(), c.described) << c.text;
  }
}

// Parentheses and negations run into the recursion counter. The chain is parsed by a loop and
// refused by node depth; it uses a layer name since constants would fold into one leaf.
TEST_F(ExpressionCompiler, DeepNestingIsAnErrorNotACrash) {
  const std::string parentheses = std::string(100000, '(') + "1" + std::string(100000, ')');
  const std::string negations = std::string(100000, '-') + "1";
  std::string chain = "Elevation Top Unit1";
  for (int i = 0; i < 100000; ++i) chain += "+Elevation Top Unit1";
  for (const std::string& text : {parentheses, negations, chain}) {
    const CompileResult compiled = Compile(text, env);
    ASSERT_FALSE(compiled.ok());
    EXPECT_EQ(compiled.error.message, "expression is nested too deeply");
  }
  EXPECT_TRUE(Compile(std::string(100, '(') + "1" + std::string(100, ')'), env).ok());
}

// Foo comes after Bottom2 because a function is looked up once its arguments are parsed. The
// unclosed "(1" is last, since such an error ends the parse.
TEST_F(ExpressionCompiler, CheckListsEveryMissingNameThenStopsAtASyntaxError) {
  EXPECT_TRUE(CheckExpression("Elevation Top Unit1-Elevation Bottom Unit1", env).empty());
  const std::vector<CompileError> problems =
      CheckExpression("Top2 + Foo(Bottom2, 1) * Interpolate(Top3) + (1", env);
  // ASSERT_EQ ends the test on a wrong size, so the indexing below stays in range.
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0].text, "Top2");
  EXPECT_EQ(problems[1].text, "Bottom2");
  EXPECT_EQ(problems[2].text, "Foo");
  EXPECT_EQ(problems[3].text, "Top3");
  EXPECT_EQ(problems[4].message, "\"(\" is not closed: expected \")\"");
}

}  // namespace
}  // namespace qevhost
