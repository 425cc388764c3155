// Grid-parameter formulas as new projects store them, evaluated per block on
// a small grid with the information layers at their parameter defaults.
#include <gtest/gtest.h>

#include <cstring>

#include "host/expr/expression_compiler.h"
#include "host/expr/fake_expression_environment.h"

namespace qevhost {
namespace {

// Bounds of the subgrid, which the callbacks read at each call. The -1 stands for an open end: the
// boundary formula replaces it with NumRows().
int32_t isRow1 = 2, isRow2 = -1, isCol1 = 1, isCol2 = 3;

// Taking the variable's address as a template argument gives each one its own plain function, so
// no state has to travel through the callback's parameters.
template <int32_t* Field>
void Subgrid(int32_t, int32_t, int32_t, void**, int32_t, void* result) {
  // The result arrives as an untyped pointer, so the bytes copied must match the IntegerValue that
  // SubgridFunction declares.
  std::memcpy(result, Field, sizeof(int32_t));
}
// C++ has no arrays of length zero, so one entry is kept just to have an address to pass.
constexpr int32_t kNoTypes[] = {0};
constexpr FunctionDescriptor SubgridFunction(const char* name, FunctionCallback callback) {
  return {2, 9, name, callback, IntegerValue, 0, 0, nullptr, kNoTypes, 0, nullptr, "AQUINOX"};
}
// The fake environment stores pointers to these descriptors, not copies, so they need to outlive
// every fixture; static storage sees to that.
const FunctionDescriptor kSubgrid[] = {SubgridFunction("TRX_ISROW1", Subgrid<&isRow1>),
                                       SubgridFunction("TRX_ISROW2", Subgrid<&isRow2>),
                                       SubgridFunction("TRX_ISCOL1", Subgrid<&isCol1>),
                                       SubgridFunction("TRX_ISCOL2", Subgrid<&isCol2>)};

// Fills a fake environment with two units and one grid layer before each test. What the fake does
// not override keeps the interface's defaults: object counts are 0 and every block is active.
class GridFormulas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.mutableGrid().SetUniform(3, 4, 100.0, 50.0, std::nullopt).ok());
    // The loop variable has to be a reference: the address of a copy would dangle once the
    // iteration ends.
    for (const FunctionDescriptor& f : kSubgrid) env.AddFunction(f.name, &f);
    // With units 1 and 10, each Unit1 name is also the beginning of a Unit10 name, so a match that
    // stopped too early would read the wrong layer's value.
    AddUnit(1);
    AddUnit(10);
    const int32_t grid = env.AddLayer("AQUINOX FD Grid");
    env.AddParameter(grid, "IBOUND Unit1", Value::Integer(1));
  }
  void AddUnit(int n) {
    const std::string u = std::to_string(n);
    env.AddLayer("Elevation Top Unit" + u, Value::Real(10.0 * n));
    env.AddLayer("Elevation Bottom Unit" + u, Value::Real(4.0));
    // The units differ here so that the same formula gives 1 for unit 1 and 0 for unit 10.
    env.AddLayer("Added Inactive Area Unit" + u, Value::Integer(n == 1 ? 1 : 0));
    const int32_t heads = env.AddLayer("Prescribed Head Unit" + u, Value::NA());
    env.AddParameter(heads, "Concentration", Value::Real(0.0));
    env.AddLayer("Initial Head Unit" + u, Value::Real(12.5));
    const int32_t k = env.AddLayer("Hydraulic Cond Unit" + u);
    env.AddParameter(k, "Kx", Value::Real(100.0));
    env.AddParameter(k, "Kz", Value::Real(1.0));
    const int32_t wetting = env.AddLayer("Wetting Threshold Unit" + u, Value::Real(2.0));
    env.AddParameter(wetting, "Wetting Flag", Value::Integer(-1));
    const int32_t line = env.AddLayer("Line River Unit" + u);
    env.AddParameter(line, "Conductance", Value::Real(0.0));
    const int32_t area = env.AddLayer("Area River Unit" + u);
    // Object counts are 0 in both units, so this value alone decides the river formulas: $N/A
    // gives 0 for unit 1, and 5.0 gives 1 for unit 10.
    env.AddParameter(area, "Conductance", n == 1 ? Value::NA() : Value::Real(5.0));
    env.AddLayer("Particle Regeneration Unit" + u, Value::NA());
  }
  // Compiles and evaluates in one go. A formula that fails to compile is reported and yields a
  // text, so the caller's comparison fails too and the missing expression is not dereferenced.
  Value At(std::string_view formula, Block block) {
    CompileResult compiled = Compile(formula, env);
    EXPECT_TRUE(compiled.ok()) << formula << ": " << compiled.error.Describe();
    return compiled.ok() ? compiled.expression->Evaluate(env, &block) : Value::Text("error");
  }
  FakeExpressionEnvironment env;
};

// With no objects counted, each If on a count takes its last branch. The first formula is thus 1 *
// 1 * 1 = 1, and the head formula skips Interpolate and gives 12.5 * Abs(1) = 12.5.
TEST_F(GridFormulas, UnitFormulasAtABlock) {
  const std::pair<std::string_view, Value> cases[] = {
      {"If((CountObjectsInBlock(Prescribed Head Unit1,0,1,2,3)>0),-1, 1)*BlockIsActive()*Added "
       "Inactive Area Unit1",
       Value::Integer(1)},
      {"If((CountObjectsInBlock(Prescribed Head Unit10,0,1,2,3)>0),-1, 1)*BlockIsActive()*Added "
       "Inactive Area Unit10",
       Value::Integer(0)},
      {"Elevation Top Unit1-Elevation Bottom Unit1", Value::Real(6.0)},
      {"Elevation Top Unit10-Elevation Bottom Unit10", Value::Real(96.0)},
      {"If(((CountObjectsInBlock(Prescribed Head Unit1,0,1,2,3))>0),Interpolate(Prescribed Head "
       "Unit1),Initial Head Unit1)*Abs(AQUINOX FD Grid.IBOUND Unit1)",
       Value::Real(12.5)},
      {"Hydraulic Cond Unit1.Kx", Value::Real(100.0)},
      {"Hydraulic Cond Unit10.Kz", Value::Real(1.0)},
      {"Wetting Threshold Unit1*Wetting Threshold Unit1.Wetting Flag", Value::Real(-2.0)},
      {"If(CountObjectsInBlock(Line River Unit1.Conductance,1)>0|CountObjectsInBlock(Area River "
       "Unit1.Conductance,2)>0|Area River Unit1.Conductance!=$N/A, 1, 0)",
       Value::Integer(0)},
      {"If(CountObjectsInBlock(Line River Unit10.Conductance,1)>0|CountObjectsInBlock(Area River "
       "Unit10.Conductance,2)>0|Area River Unit10.Conductance!=$N/A, 1, 0)",
       Value::Integer(1)},
      {"If((CountObjectsInBlock(Particle Regeneration Unit1,0)>0)|(CountObjectsInBlock(Particle "
       "Regeneration Unit1,1)>0)|Particle Regeneration Unit1!=$N/A,1,0)",
       Value::Integer(0)},
  };
  // The fake returns the same value at every block, so the block chosen does not affect these
  // results.
  for (const auto& [formula, expected] : cases) EXPECT_EQ(At(formula, {2, 3}), expected) << formula;
}

TEST_F(GridFormulas, SubgridBoundaryOverTheGrid) {
  // Compiled once and then evaluated for all 12 blocks, as one expression serves any block.
  const CompileResult compiled = Compile(
      "(Row() >= TRX_ISROW1()) & (Row() <= (If(TRX_ISROW2()<=-1,NumRows(),TRX_ISROW2()))) & "
      "(Column() >= TRX_ISCOL1()) & ((Column() <= "
      "(If(TRX_ISCOL2()<=-1,NumColumns(),TRX_ISCOL2()))))",
      env);
  ASSERT_TRUE(compiled.ok()) << compiled.error.Describe();
  std::string map;
  for (int32_t row = 1; row <= 3; ++row) {
    for (int32_t column = 1; column <= 4; ++column) {
      const Block block{row, column};
      map += FormatValue(compiled.expression->Evaluate(env, &block));
    }
    map += '\n';
  }
  // The row bound -1 opens up to NumRows() = 3, while the column bound 3 is used as it is. So rows
  // 2 to 3 and columns 1 to 3 are 1; row 1 and column 4 are 0.
  EXPECT_EQ(map, "0000\n1110\n1110\n");
}

}  // namespace
}  // namespace qevhost
