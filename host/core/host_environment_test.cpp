/*
 * Checks that evaluating an expression over a whole row gives, column by column, what evaluating
 * it at each block gives. The test fills the shared host with a small grid and with layers of
 * plain values, formulas and objects, then runs each expression both ways. Agreement alone would
 * also hold if both ways gave only $N/A, so some results are compared with fixed numbers at the
 * end. The host is one per process, so the test clears the layers before it starts and resets
 * layers and grid when it is through.
 */
#include "host/core/host_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "host/model/site_object.h"

namespace qevhost {
namespace {

// Gives one parameter block in the layer text format, to be placed inside Layer's braces. Strings
// go in unescaped, so a value must not contain a double quote.
std::string Parameter(const char* name, const char* type, const char* value, const char* kind) {
  return std::string("\tParameter: \n\t{\n\t\tName: \"") + name + "\"\n\t\tUnits: \"\"\n" +
         "\t\tValue Type: " + type + "\n\t\tValue: \"" + value + "\"\n\t\tParameter Type: " + kind +
         "\n\t}\n";
}

std::string Layer(const char* name, const std::string& parameters,
                  const char* type = "Information") {
  return std::string("Layer:\n{\n\tName: \"") + name + "\"\n\tUnits: \"\"\n\tType: \"" + type +
         "\"\n\tVisible: No\n\tInterpretation Method: Nearest\n\t\n" + parameters + "}\n";
}

// A whole row of a name's values is what the name gives block by block:
// layer parameters read once, block parameters' formulas over the row.
TEST(HostEnvironment, RowValuesOfANameAreItsValuesBlockByBlock) {
  HostState& host = HostState::Instance();
  // The host outlives a test, and a failed ASSERT returns before the clean-up at the end, so
  // earlier layers may still be here.
  host.layers().Clear();
  // Three rows and five columns of 10 by 10 blocks, so the grid spans 50 across and 30 up.
  ASSERT_TRUE(host.grid().SetUniform(3, 5, 10.0, 10.0, std::nullopt).ok());
  // Three parameters lead to $N/A by different ways: Broken holds text that is no number, Ring
  // reads itself until the depth limit, and Bad does not compile.
  const std::string text =
      Layer("Stresses", Parameter("Rate", "Real", "0.25", "Layer") +
                            Parameter("Count", "Integer", "7.9", "Layer") +
                            Parameter("Broken", "Real", "x1", "Layer")) +
      Layer("Grid", Parameter("Mask", "Integer", "If(Column() > 2, Row(), -1)", "Block") +
                        Parameter("Scaled", "Real", "Grid.Mask * Stresses.Rate", "Block") +
                        Parameter("Ring", "Real", "Grid.Ring + 1", "Block") +
                        Parameter("Bad", "Real", "1 +", "Block") +
                        Parameter("Sited", "Real",
                                  "If(BlockIsActive(), Wells * CountObjectsInBlock(Wells, 0), -5)",
                                  "Block")) +
      Layer("Wells", Parameter("Wells", "Real", "0.5", "Layer")) +
      Layer("Area", Parameter("Area", "Real", "0", "Layer"), "Domain");
  ASSERT_TRUE(host.layers().CreateLayers(text, 0).ok());
  // Objects make values differ from block to block.
  const int32_t wells = host.layers().LayerHandle("Wells");
  // Objects carry their values by parameter handle, so the layers must exist before the objects
  // are added.
  const int32_t rate = host.layers().Layer(wells)->ParameterHandle("Wells");
  // The first point lies in row 2, column 3, and gives 3 in place of the default 0.5; the second
  // has $N/A as its value.
  ASSERT_TRUE(host.layers()
                  .AddObjects(wells, {{ObjectKind::Point, {{25, 15}}, {{rate, "3"}}, {}},
                                      {ObjectKind::Point, {{5, 25}}, {{rate, "$N/A"}}, {}}})
                  .ok());
  // The polygon reaches to x = 40 and covers columns 1 to 4, which leaves column 5 outside the
  // domain.
  ASSERT_TRUE(host.layers()
                  .AddObjects(host.layers().LayerHandle("Area"),
                              {{ObjectKind::Polygon, {{0, 0}, {40, 0}, {40, 30}, {0, 30}}, {}, {}}})
                  .ok());
  // Made after the last change to the layers, because it keeps the formulas it compiles.
  HostEnvironment environment(host);
  const char* const names[] = {
      "Stresses.Rate",      "Stresses.Count", "Stresses.Broken",
      "Grid.Mask",          "Grid.Scaled",    "Grid.Ring",
      "Grid.Bad",           "Stresses",       "Wells",
      "Interpolate(Wells)", "Grid.Sited",     "CountObjectsInBlock(Wells) + BlockIsActive()"};
  for (const char* name : names) {
    const CompileResult compiled = Compile(name, environment);
    ASSERT_TRUE(compiled.ok()) << name << ": " << compiled.error.Describe();
    for (int32_t row = 1; row <= 3; ++row) {
      RowValues values;
      compiled.expression->EvaluateRow(environment, row, 1, 5, values);
      for (int32_t column = 1; column <= 5; ++column) {
        const Block block{row, column};
        // Columns count from 1 but the row's values from 0, hence the column - 1.
        EXPECT_EQ(values.ValueAt(static_cast<std::size_t>(column - 1)),
                  compiled.expression->Evaluate(environment, &block))
            << name << " at " << row << "," << column;
      }
    }
  }
  // The names hold values, not only $N/A.
  RowValues scaled;
  Compile("Grid.Scaled + Stresses.Count", environment)
      .expression->EvaluateRow(environment, 2, 1, 5, scaled);
  // Row 2, column 1: the mask is -1, times 0.25 gives -0.25, and Count read as 7 makes it 6.75.
  EXPECT_EQ(scaled.ValueAt(0), Value::Real(6.75));
  // In column 5 the mask is the row number 2, so 2 * 0.25 + 7 = 7.5.
  EXPECT_EQ(scaled.ValueAt(4), Value::Real(7.5));
  RowValues sited;
  const CompileResult formula = Compile("Grid.Sited", environment);
  formula.expression->EvaluateRow(environment, 2, 1, 5, sited);
  // One well with value 3 gives 3 * 1; in the next block the count of 0 makes the product 0.
  EXPECT_EQ(sited.ValueAt(2), Value::Real(3.0));    // the well's block
  EXPECT_EQ(sited.ValueAt(3), Value::Real(0.0));    // active, no well in it
  EXPECT_EQ(sited.ValueAt(4), Value::Integer(-5));  // outside the domain
  host.layers().Clear();
  // Leaves the shared host with an empty grid for tests that run after this one in the process.
  host.grid() = Grid();
}

}  // namespace
}  // namespace qevhost
