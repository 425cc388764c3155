/*
 * Checks compiled expressions against a fake environment, first one evaluation at a time and then
 * over runs of blocks. The Builtins fixture compiles and evaluates short formulas on a grid of 3
 * rows and 4 columns. The RowEvaluation tests take the block-by-block results of Evaluate as the
 * truth and require EvaluateRow to match them in values and in plug-in calls. Counted and Logged
 * record their calls in globals, which have to be cleared before any run whose calls are compared.
 */
#include "host/expr/compiled_expression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <vector>

#include "host/expr/expression_compiler.h"
#include "host/expr/fake_expression_environment.h"

namespace qevhost {
namespace {

// Shared by all tests in the program, so SetUp and the row comparison set it back to 0.
int calls = 0;
void Counted(int32_t, int32_t, int32_t, void**, int32_t, void* result) {
  ++calls;
  const int32_t one = 1;
  std::memcpy(result, &one, sizeof one);
}
// C++ has no arrays of length zero, so a function without arguments still gets one element here.
constexpr int32_t kNoTypes[] = {0};
const FunctionDescriptor kCounted{2, 9,       "Counted", Counted, IntegerValue, 0,
                                  0, nullptr, kNoTypes,  0,       nullptr,      "AQUINOX"};

// Logged(x): keeps x and answers how many it has kept, a function whose
// results depend on the order of its calls.
std::vector<double> logged;
// Reads its argument as a double, in line with kLoggedTypes. After a clear the first call answers
// 1 and the second 2, so swapped calls show up in the results as well as in the log.
void Logged(int32_t, int32_t, int32_t, void** arguments, int32_t, void* result) {
  logged.push_back(*static_cast<double*>(arguments[0]));
  const double kept = static_cast<double>(logged.size());
  std::memcpy(result, &kept, sizeof kept);
}
const char* const kLoggedNames[] = {"x"};
constexpr int32_t kLoggedTypes[] = {RealValue};
const FunctionDescriptor kLogged{
    2, 9, "Logged", Logged, RealValue, 1, 0, kLoggedNames, kLoggedTypes, 0, nullptr, "AQUINOX"};

// Counts the objects it is asked about, to show what reaches it.
class CountingEnvironment : public FakeExpressionEnvironment {
 public:
  // Puts the block into the answer, so a wrong block is noticed: row 2, column 3 gives 203.
  int32_t CountObjectsInBlock(NameRef name, ObjectKindMask kinds, const Block& block) override {
    lastName = name;
    lastKinds = kinds;
    return block.row * 100 + block.column;
  }
  NameRef lastName;
  ObjectKindMask lastKinds = 0;
};

class Builtins : public ::testing::Test {
 protected:
  void SetUp() override {
    calls = 0;
    // Three rows 5 high and four columns 10 wide, hence the column boundary at 40 and the row
    // boundary at 10 expected below.
    ASSERT_TRUE(env.mutableGrid().SetUniform(3, 4, 10.0, 5.0, std::nullopt).ok());
    heads = env.AddLayer("Prescribed Head Unit1", Value::NA());
    env.AddLayer("Initial Head Unit1", Value::Real(12.5));
    env.AddFunction("Counted", &kCounted);
  }
  // After a failed compilation there is no expression to evaluate, so a text comes back that makes
  // the caller's comparison fail as well.
  Value Eval(std::string_view text, const Block* block = nullptr) {
    CompileResult compiled = Compile(text, env);
    EXPECT_TRUE(compiled.ok()) << text << ": " << compiled.error.Describe();
    return compiled.ok() ? compiled.expression->Evaluate(env, block) : Value::Text("error");
  }
  CountingEnvironment env;
  int32_t heads = 0;
};

TEST_F(Builtins, GridQueries) {
  EXPECT_EQ(Eval("NumRows()"), Value::Integer(3));
  EXPECT_EQ(Eval("NumColumns()"), Value::Integer(4));
  EXPECT_EQ(Eval("NthColumnPos(0)"), Value::Real(0.0));
  // Four columns have five boundaries, numbered 0 to 4, so the number of columns is itself a valid
  // index.
  EXPECT_EQ(Eval("NthColumnPos(NumColumns())"), Value::Real(40.0));
  EXPECT_EQ(Eval("NthRowPos(2)"), Value::Real(10.0));
  // Three rows have boundaries 0 to 3, so 4 is the first index off the grid.
  EXPECT_EQ(Eval("NthRowPos(4)"), Value::NA());
  EXPECT_EQ(Eval("NthRowPos(-1)"), Value::NA());
  EXPECT_EQ(Eval("NthRowPos($N/A)"), Value::NA());
  EXPECT_EQ(Eval("GridAngle()"), Value::NA());
  EXPECT_EQ(Eval("If(IsNA(GridAngle()), 0.0, GridAngle())"), Value::Real(0.0));
  ASSERT_TRUE(env.mutableGrid().SetAngleDegrees(30.0).ok());
  EXPECT_EQ(Eval("If(IsNA(GridAngle()), 0.0, GridAngle())"), Value::Real(std::numbers::pi / 6));
}

TEST_F(Builtins, IfEvaluatesOnlyTheChosenBranch) {
  EXPECT_EQ(Eval("If(1, 7, Counted())"), Value::Integer(7));
  EXPECT_EQ(Eval("If(0.0, Counted(), 8)"), Value::Integer(8));
  // The results alone would not show whether the other branch ran; the call count does.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Eval("If($N/A, Counted(), Counted())"), Value::NA());
  EXPECT_EQ(Eval("If(\"yes\", 1, 2)"), Value::NA());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Eval("If(Counted(), Counted(), 0)"), Value::Integer(1));
  // One call for the condition, which answers 1 and so counts as true, and one for the chosen
  // branch.
  EXPECT_EQ(calls, 2);
}

TEST_F(Builtins, NotAvailablePropagatesAndIsTestable) {
  EXPECT_EQ(Eval("Prescribed Head Unit1 * 2 + 1"), Value::NA());
  EXPECT_EQ(Eval("IsNA(Prescribed Head Unit1)"), Value::Integer(1));
  EXPECT_EQ(Eval("IsNA(Initial Head Unit1)"), Value::Integer(0));
  // Comparing with $N/A gives 0 or 1 instead of passing $N/A on, unlike the arithmetic above.
  EXPECT_EQ(Eval("Prescribed Head Unit1!=$N/A"), Value::Integer(0));
  EXPECT_EQ(Eval("Initial Head Unit1!=$N/A"), Value::Integer(1));
  EXPECT_EQ(Eval("Abs(1/0)"), Value::NA());
  EXPECT_EQ(Eval("Abs(-3)"), Value::Integer(3));
}

TEST_F(Builtins, BlockFunctionsNeedABlock) {
  const Block block{2, 3};
  EXPECT_EQ(Eval("Row()*10+Column()", &block), Value::Integer(23));
  EXPECT_EQ(Eval("BlockIsActive()", &block), Value::Integer(1));
  EXPECT_EQ(Eval("Interpolate(Initial Head Unit1)", &block), Value::Real(12.5));
  EXPECT_EQ(Eval("Interpolate(Initial Head Unit1)"), Value::Real(12.5));
  EXPECT_EQ(Eval("CountObjectsInBlock(Prescribed Head Unit1,0,1,2,3)", &block),
            Value::Integer(203));
  EXPECT_EQ(env.lastName, (NameRef{heads, 0}));
  // Kinds 0 to 3 set bits 0 to 3.
  EXPECT_EQ(env.lastKinds, 0b1111u);
  EXPECT_EQ(Eval("CountObjectsInBlock(Prescribed Head Unit1)", &block), Value::Integer(203));
  EXPECT_EQ(env.lastKinds, ~ObjectKindMask{0});
  // 32 is the first kind beyond the mask, which ends at 31.
  EXPECT_EQ(Eval("CountObjectsInBlock(Prescribed Head Unit1, 32)", &block), Value::NA());
  for (std::string_view text :
       {"Row()", "Column()", "BlockIsActive()", "CountObjectsInBlock(Prescribed Head Unit1,0)"})
    EXPECT_EQ(Eval(text), Value::NA()) << text;
}

TEST_F(Builtins, DefaultEnvironmentCountsNoObjects) {
  FakeExpressionEnvironment plain;
  plain.AddLayer("Wells Unit1");
  const CompileResult compiled = Compile("CountObjectsInBlock(Wells Unit1,0)", plain);
  ASSERT_TRUE(compiled.ok());
  const Block block{1, 1};
  EXPECT_EQ(compiled.expression->Evaluate(plain, &block), Value::Integer(0));
}

// A layer whose value changes from block to block, through every kind.
class VaryingEnvironment : public CountingEnvironment {
 public:
  // The kind of value follows (row + column) % 4. In row 1 the first four columns give Real 0.5,
  // the text "b", $N/A and Integer 1; row 2, column 3 gives Integer 0, a false condition. Other
  // names, and lookups without a block, get the fake's own answer.
  Value ValueOf(NameRef name, const Block* block) override {
    if (name.layer != varying || block == nullptr)
      return FakeExpressionEnvironment::ValueOf(name, block);
    switch ((block->row + block->column) % 4) {
      case 0:
        return Value::NA();
      case 1:
        return Value::Integer(block->column - 3);
      case 2:
        return Value::Real(0.5 * block->row);
      default:
        return Value::Text(block->column % 2 ? "a" : "b");
    }
  }
  // One inactive column makes the answer differ within a run, so a value worked out once for the
  // whole row would be noticed.
  bool BlockIsActive(const Block& block) override { return block.column != 2; }
  void RowValuesOf(NameRef name, int32_t row, std::span<const int32_t> columns,
                   RowValues& out) override {
    // Only lookups by run are counted; a lookup through ValueOf leaves the number alone.
    ++runs;
    FakeExpressionEnvironment::RowValuesOf(name, row, columns, out);
  }
  int32_t varying = 0;
  int runs = 0;  // names looked up a run of blocks at a time
};

TEST(RowEvaluation, GivesTheValuesAndCallsOfBlockByBlockEvaluation) {
  VaryingEnvironment env;
  ASSERT_TRUE(env.mutableGrid().SetUniform(4, 7, 10.0, 5.0, 30.0).ok());
  env.varying = env.AddLayer("Varying", Value::NA());
  env.AddLayer("Fixed", Value::Real(2.5));
  env.AddFunction("Counted", &kCounted);
  env.AddFunction("Logged", &kLogged);
  // Chosen to reach the different row forms and the ways around them: an If whose blocks split
  // between branches, a kind that changes with the column, kind 40 outside the mask, and a sum
  // beyond the 32-bit integer range.
  const char* const formulas[] = {
      "Varying",
      "Varying * 2 + Fixed",
      "Varying / (Column() - 3)",
      "-Varying",
      "!Varying",
      "Abs(Varying) + Abs(Column() - 4)",
      "Varying + \"x\"",
      "Varying = \"a\"",
      "Varying != $N/A",
      "Varying < 1 | Column() > 5",
      "Varying & 0",
      "If(IsNA(Varying), Counted(), Varying)",
      "If(Varying, Counted() + Column(), \"no\")",
      "If(Column() > 3, If(Row() = 2, 1, 2.5), Fixed)",
      "If(1, Column(), 0) + If(0, 1, Row())",
      "NthColumnPos(Column()) + NthRowPos(Row() - 1) + NumRows() * NumColumns() + GridAngle()",
      "NthColumnPos(Varying)",
      "CountObjectsInBlock(Varying, 0, 2) + CountObjectsInBlock(Fixed)",
      "CountObjectsInBlock(Varying, Column()) * BlockIsActive()",
      "CountObjectsInBlock(Varying, 40)",
      "Interpolate(Varying)",
      "2147483647 + Column()",
      "\"t\"",
      // Functions that keep state: called in the order block after block.
      "Logged(Column()) + Logged(Row() * 10)",
      "Logged(Logged(Column()) + Varying)",
      "If(Logged(Column()) > 9, Logged(Row()), Varying)",
      "If(Column() > 3, Logged(1), Logged(2)) - Logged(Column())",
      "If(IsNA(Varying), Logged(Column()), Logged(Row()))",
  };
  for (const char* formula : formulas) {
    const CompileResult compiled = Compile(formula, env);
    ASSERT_TRUE(compiled.ok()) << formula << ": " << compiled.error.Describe();
    std::vector<Value> expected;
    // Cleared before both passes, because Logged answers with the length of its log and would
    // otherwise start the second pass from a higher number.
    calls = 0;
    logged.clear();
    // Row by row and column by column, the order in which the runs below must make their plug-in
    // calls too.
    for (int32_t row = 1; row <= 4; ++row)
      for (int32_t column = 1; column <= 7; ++column) {
        const Block block{row, column};
        expected.push_back(compiled.expression->Evaluate(env, &block));
      }
    const int blockCalls = calls;
    const std::vector<double> blockLog = logged;
    calls = 0;
    logged.clear();
    std::vector<Value> got;
    // One buffer is reused for runs of 2 and 5 blocks, so anything left from the run before would
    // show up as a wrong value.
    RowValues values;
    for (int32_t row = 1; row <= 4; ++row) {
      // Two runs per row, the second from column 3.
      compiled.expression->EvaluateRow(env, row, 1, 2, values);
      for (std::size_t k = 0; k < values.size(); ++k) got.push_back(values.ValueAt(k));
      compiled.expression->EvaluateRow(env, row, 3, 5, values);
      for (std::size_t k = 0; k < values.size(); ++k) got.push_back(values.ValueAt(k));
    }
    EXPECT_EQ(got, expected) << formula;
    EXPECT_EQ(calls, blockCalls) << formula;
    // The call count alone would miss calls made in another order; the log holds the arguments in
    // the order they came.
    EXPECT_EQ(logged, blockLog) << formula;
  }
}

TEST(RowEvaluation, WhatCallsNoPluginFunctionKeepsTheRunAroundCallsThatGoBlockByBlock) {
  VaryingEnvironment env;
  ASSERT_TRUE(env.mutableGrid().SetUniform(2, 5, 10.0, 10.0, std::nullopt).ok());
  env.varying = env.AddLayer("Varying", Value::NA());
  env.AddFunction("Logged", &kLogged);
  const CompileResult compiled =
      Compile("Logged(Abs(Varying) + 1) + Logged(Column()) * (Varying != 0)", env);
  ASSERT_TRUE(compiled.ok()) << compiled.error.Describe();
  RowValues values;
  for (int32_t row = 1; row <= 2; ++row) compiled.expression->EvaluateRow(env, row, 1, 5, values);
  // Varying appears twice in the formula and there are two rows, so 2 * 2 = 4 lookups by run. Had
  // the plug-in calls forced the whole formula to go block by block, the names would be read
  // through ValueOf and the count would stay 0.
  EXPECT_EQ(env.runs, 4) << "each name once per row";
}

}  // namespace
}  // namespace qevhost
