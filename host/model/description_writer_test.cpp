/*
 * Checks the writer from three sides. Golden texts are parsed and written again and must match
 * byte for byte; hand-built layers are written and parsed and must compare equal; a whole model is
 * written as one text and rebuilt in a second model. The byte comparison pins the layout, while
 * the other two show that no field is lost on the way.
 */
#include "host/model/description_writer.h"

#include <gtest/gtest.h>

#include "host/model/description_parser.h"
#include "host/model/layer_dump.h"
#include "host/model/layer_model.h"
#include "host/model/layer_texts_fixture.h"

namespace qevhost {
namespace {

std::string Rewritten(const std::string& text) {
  auto parsed = ParseLayerText(text);
  // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
  EXPECT_TRUE(parsed.ok()) << parsed.error->Describe();
  std::string out;
  for (const LayerDescription& layer : parsed.value) out += WriteLayerText(layer);
  return out;
}

TEST(DescriptionWriter, WritesTheExtensionsOwnTextsByteForByte) {
  // The list holds pointers, so the fixture strings are not copied into it.
  for (const std::string* text : {&testing::kNewProjectText, &testing::kNewProjectWithEtAndRecharge,
                                  &testing::kTraxoDataLayer, &testing::kTraxoChartsLayer}) {
    EXPECT_EQ(Rewritten(*text), *text);
  }
  auto parameters = ParseParameterText(testing::kUnit10MainGridParameters);
  ASSERT_TRUE(parameters.ok());
  EXPECT_EQ(WriteParameterText(parameters.value), testing::kUnit10MainGridParameters);
}

TEST(DescriptionWriter, ReadingWhatItWroteGivesTheSameLayers) {
  LayerDescription grid;
  grid.name = "G";
  grid.kind = LayerKind::Grid;
  grid.lock = "Lock Name";
  grid.hasTemplate = true;
  // An empty line and outer blanks are the values that trimming would damage; the quotes must keep
  // them.
  grid.templateLines = {"first", "", "  third  "};
  // A grid with its optional fields unset covers the lines that the writer leaves out.
  LayerDescription bareGrid;
  bareGrid.name = "Bare grid";
  bareGrid.kind = LayerKind::Grid;
  LayerDescription data;
  data.name = " spaced name ";
  data.units = "L^3/T";
  data.kind = LayerKind::Data;
  data.visible = false;
  data.interpretation = Interpretation::Interpolate;
  // The three entries cover each value type, both kinds, empty units and an empty value, which
  // must stay apart from "$N/A".
  data.parameters = {
      {"P", "-1 or 0  or 1", ParameterValueType::Boolean, "$N/A", ParameterKind::Layer},
      {"Q", "", ParameterValueType::Integer, "If(A.B>=1,1,0)", ParameterKind::Block},
      {"R", "", ParameterValueType::Real, "", ParameterKind::Layer}};
  grid.parameters = data.parameters;
  const std::vector<LayerDescription> layers = {grid, bareGrid, data};
  std::string text;
  for (const LayerDescription& layer : layers) text += WriteLayerText(layer);
  auto parsed = ParseLayerText(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe() << "\n" << text;
  // Comparing the whole vector also checks that the layers keep their order.
  EXPECT_EQ(parsed.value, layers);
}

TEST(DescriptionWriter, AStackWrittenAndReadAgainIsTheSameStack) {
  LayerModel model;
  ASSERT_TRUE(model.CreateLayers(testing::kNewProjectWithEtAndRecharge, 0).ok());
  ASSERT_TRUE(model.CreateLayers(testing::kUnit2DrainLayers, 0).ok());
  int32_t grid = model.FindLayer("AQUINOX FD Grid").handle;
  // Adding parameters after the layers exist makes the written grid differ from the text it was
  // created from, so the stack text has to come from the model's current state.
  ASSERT_TRUE(model.AddParameters(grid, testing::kUnit10MainGridParameters, -1).ok());
  LayerModel reopened;
  Outcome made = reopened.CreateLayers(WriteStackText(model), 0);
  ASSERT_TRUE(made.ok()) << made.error;
  EXPECT_EQ(DumpLayers(reopened), DumpLayers(model));
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    // Compares the descriptions field by field, besides the dump's rendering of them.
    EXPECT_EQ(reopened.LayerAt(i).description(), model.LayerAt(i).description());
  }
}

}  // namespace
}  // namespace qevhost
