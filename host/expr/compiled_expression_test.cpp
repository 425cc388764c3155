#include "host/expr/compiled_expression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "host/expr/expression_compiler.h"
#include "host/expr/fake_expression_environment.h"

namespace qevhost {
namespace {

int calls = 0;
void Counted(int32_t, int32_t, int32_t, void**, int32_t, void* result) {
  ++calls;
  const int32_t one = 1;
  std::memcpy(result, &one, sizeof one);
}
constexpr int32_t kNoTypes[] = {0};
const FunctionDescriptor kCounted{2, 9,       "Counted", Counted, IntegerValue, 0,
                                  0, nullptr, kNoTypes,  0,       nullptr,      "AQUINOX"};

// Counts the objects it is asked about, to show what reaches it.
class CountingEnvironment : public FakeExpressionEnvironment {
 public:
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
    ASSERT_TRUE(env.mutableGrid().SetUniform(3, 4, 10.0, 5.0, std::nullopt, nullptr));
    heads = env.AddLayer("Prescribed Head Unit1", Value::NA());
    env.AddLayer("Initial Head Unit1", Value::Real(12.5));
    env.AddFunction("Counted", &kCounted);
  }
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
  EXPECT_EQ(Eval("NthColumnPos(NumColumns())"), Value::Real(40.0));
  EXPECT_EQ(Eval("NthRowPos(2)"), Value::Real(10.0));
  EXPECT_EQ(Eval("NthRowPos(4)"), Value::NA());
  EXPECT_EQ(Eval("NthRowPos(-1)"), Value::NA());
  EXPECT_EQ(Eval("NthRowPos($N/A)"), Value::NA());
  EXPECT_EQ(Eval("GridAngle()"), Value::NA());
  EXPECT_EQ(Eval("If(IsNA(GridAngle()), 0.0, GridAngle())"), Value::Real(0.0));
  ASSERT_TRUE(env.mutableGrid().SetAngleDegrees(30.0, nullptr));
  EXPECT_EQ(Eval("If(IsNA(GridAngle()), 0.0, GridAngle())"), Value::Real(std::numbers::pi / 6));
}

TEST_F(Builtins, IfEvaluatesOnlyTheChosenBranch) {
  EXPECT_EQ(Eval("If(1, 7, Counted())"), Value::Integer(7));
  EXPECT_EQ(Eval("If(0.0, Counted(), 8)"), Value::Integer(8));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Eval("If($N/A, Counted(), Counted())"), Value::NA());
  EXPECT_EQ(Eval("If(\"yes\", 1, 2)"), Value::NA());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Eval("If(Counted(), Counted(), 0)"), Value::Integer(1));
  EXPECT_EQ(calls, 2);
}

TEST_F(Builtins, NotAvailablePropagatesAndIsTestable) {
  EXPECT_EQ(Eval("Prescribed Head Unit1 * 2 + 1"), Value::NA());
  EXPECT_EQ(Eval("IsNA(Prescribed Head Unit1)"), Value::Integer(1));
  EXPECT_EQ(Eval("IsNA(Initial Head Unit1)"), Value::Integer(0));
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
  EXPECT_EQ(env.lastKinds, 0b1111u);
  EXPECT_EQ(Eval("CountObjectsInBlock(Prescribed Head Unit1)", &block), Value::Integer(203));
  EXPECT_EQ(env.lastKinds, ~ObjectKindMask{0});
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

}  // namespace
}  // namespace qevhost
