/*
 * Feeds whole layer and parameter texts to ParseLayerText and ParseParameterText and checks the
 * structures that come back, or the line and wording of the error. The accepting tests go from
 * golden fixture texts to one deliberately loose text. The rejecting tests are tables of a case
 * name, a text, the expected line and a piece of the message, run through one shared helper. A
 * parse result holds either a value or an error, so each accepting test asserts ok() before it
 * looks into the value.
 */
#include "host/model/description_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/model/layer_texts_fixture.h"
#include "host/model/malformed_text_cases.h"

namespace qevhost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reducing layers to their names lets a single ElementsAre check the count, the order and the
// names together. The overload below does the same for parameters.
std::vector<std::string> Names(const std::vector<LayerDescription>& layers) {
  std::vector<std::string> names;
  for (const LayerDescription& layer : layers) names.push_back(layer.name);
  return names;
}

std::vector<std::string> Names(const std::vector<Parameter>& parameters) {
  std::vector<std::string> names;
  for (const Parameter& parameter : parameters) names.push_back(parameter.name);
  return names;
}

TEST(DescriptionParser, ReadsTheNewProjectTextWhole) {
  auto parsed = ParseLayerText(testing::kNewProjectWithEtAndRecharge);
  // An ASSERT is needed because the indexing below relies on a filled value. The streamed part is
  // evaluated only when the assertion fails, so the error is not dereferenced after a good parse.
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  const auto& layers = parsed.value;
  EXPECT_THAT(Names(layers), ElementsAre("AQUINOX Domain Outline", "AQUINOX Grid Density",
                                         "AQUINOX FD Grid", "Map Unit1"));

  const LayerDescription& domain = layers[0];
  EXPECT_EQ(domain.kind, LayerKind::Domain);
  EXPECT_EQ(domain.units, "Density");
  EXPECT_FALSE(domain.visible);
  EXPECT_EQ(domain.interpretation, Interpretation::Nearest);
  // The aggregate's order is name, units, value type, value, kind. Comparing the whole vector also
  // proves that the layer has exactly one parameter.
  EXPECT_EQ(domain.parameters,
            (std::vector<Parameter>{
                {"Density", "Density", ParameterValueType::Real, "0", ParameterKind::Layer}}));

  const LayerDescription& grid = layers[2];
  EXPECT_EQ(grid.kind, LayerKind::Grid);
  EXPECT_TRUE(grid.visible);
  // None stands for a layer text without an Interpretation Method line. The writer leaves the line
  // out for the same value.
  EXPECT_EQ(grid.interpretation, Interpretation::None);
  EXPECT_EQ(grid.lock, "Lock Name, Lock All Params, Inhibit Delete");
  EXPECT_EQ(grid.domainLayer, "AQUINOX Domain Outline");
  EXPECT_EQ(grid.densityLayer, "AQUINOX Grid Density");
  EXPECT_TRUE(grid.hasTemplate);
  // One template line holding an empty text, which is not the same as a template without lines.
  // hasTemplate records separately that the block was there at all.
  EXPECT_THAT(grid.templateLines, ElementsAre(""));
  EXPECT_THAT(Names(grid.parameters), ElementsAre("ET Surface Elevation", "Recharge Elevation"));
  // Block shows that the parameter type is read from the text, since a parameter that doesn't give
  // one becomes Layer.
  EXPECT_EQ(grid.parameters[0].kind, ParameterKind::Block);
  EXPECT_EQ(grid.parameters[0].value, "Evapotranspiration");

  const LayerDescription& maps = layers[3];
  EXPECT_EQ(maps.kind, LayerKind::Maps);
  EXPECT_TRUE(maps.parameters.empty());
  EXPECT_FALSE(maps.hasTemplate);
}

TEST(DescriptionParser, ReadsLayerBlocksWithAndWithoutEmptyLinesBetween) {
  // The first two texts are joined directly, so one layer's closing brace is followed at once by
  // the next header, while two empty lines stand before the third text. Both ways must give one
  // unbroken list of six layers.
  auto parsed = ParseLayerText(testing::kUnit2WellAndRiverLayers + testing::kUnit2DrainLayers +
                               "\n\n" + testing::kPrescribedHeadWithConcentration);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  EXPECT_THAT(Names(parsed.value),
              ElementsAre("Wells Unit2", "Line River Unit2", "Area River Unit2", "Line Drain Unit2",
                          "Area Drain Unit2", "Prescribed Head Unit1"));
  EXPECT_THAT(Names(parsed.value[0].parameters),
              ElementsAre("Top Elevation", "Bottom Elevation", "Stress1", "Stress2", "Stress3"));
  // Index 2 is "Stress1", the first parameter after the two elevations. Units come back as plain
  // text, with the operators kept.
  EXPECT_EQ(parsed.value[0].parameters[2].units, "L^3/T");
  EXPECT_EQ(parsed.value[3].parameters[2].valueType, ParameterValueType::Boolean);
  EXPECT_EQ(parsed.value[4].interpretation, Interpretation::Exact);
}

// The golden texts end each layer right after its last parameter block; a
// line holding one tab may stand there too.
TEST(DescriptionParser, ReadsATabLineBeforeALayersClosingBrace) {
  std::string text = testing::kUnit2DrainLayers;
  // The pattern is a parameter's closing brace followed directly by the layer's. Its 5 characters
  // become 7 with the tab line added, so stepping on by 7 resumes behind the replacement.
  for (std::size_t at = 0; (at = text.find("\t}\n}\n", at)) != std::string::npos; at += 7)
    text.replace(at, 5, "\t}\n\t\n}\n");
  // Guards the test itself: if the fixture no longer held the pattern, nothing would be replaced
  // and the comparison below would pass without testing the tab line.
  ASSERT_NE(text, testing::kUnit2DrainLayers);
  const auto plain = ParseLayerText(testing::kUnit2DrainLayers);
  const auto tabbed = ParseLayerText(text);
  ASSERT_TRUE(plain.ok() && tabbed.ok()) << text;
  EXPECT_TRUE(tabbed.value == plain.value);
}

TEST(DescriptionParser, KeepsMissingValueMarks) {
  auto parsed = ParseLayerText(testing::kUnit2WellAndRiverLayers);
  ASSERT_TRUE(parsed.ok());
  // The mark must arrive as the parameter's value, neither dropped nor turned into an empty text,
  // while the other fields are read as usual.
  const Parameter& conductance = parsed.value[2].parameters[0];
  EXPECT_EQ(conductance.name, "Conductance");
  EXPECT_EQ(conductance.units, "1/T");
  EXPECT_EQ(conductance.value, kMissingValue);
}

TEST(DescriptionParser, ReadsGridParameterTextsWithFormulas) {
  auto parsed = ParseParameterText(testing::kUnit10MainGridParameters);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  ASSERT_EQ(parsed.value.size(), 10u);
  const Parameter& ibound = parsed.value[0];
  EXPECT_EQ(ibound.name, "IBOUND Unit10");
  // The two blanks before the second "or" must survive: blanks inside the quotes belong to the
  // text.
  EXPECT_EQ(ibound.units, "-1 or 0  or 1");
  EXPECT_EQ(ibound.valueType, ParameterValueType::Integer);
  EXPECT_EQ(ibound.kind, ParameterKind::Block);
  // A formula is stored as unparsed text. Its commas, brackets and parameter names with blanks in
  // them must not end the value early.
  EXPECT_EQ(ibound.value,
            "If((CountObjectsInBlock(Prescribed Head Unit10,0,1,2,3)>0),-1, 1)*BlockIsActive()*"
            "Added Inactive Area Unit10");
  EXPECT_EQ(parsed.value[9].value,
            "Wetting Threshold Unit10*Wetting Threshold Unit10.Wetting Flag");
}

TEST(DescriptionParser, ToleratesWhatTheGrammarLeavesOpen) {
  // Key case, unknown keys, blanks around items, carriage returns, a brace on
  // the header's line and fields left out.
  const std::string text =
      "  layer:  {\r\n"
      "   NAME:   \"Loose\"  \r\n"
      "\tTYPE: \"information\"\r\n"
      "\tColour: \"red\"\r\n"
      "\tvisible: no\r\n"
      " \t \r\n"
      "\tParameter:{\r\n"
      "\t\tname: \"P\"\r\n"
      "\t\tvalue type: integer\r\n"
      "\t\tComment: anything\r\n"
      "\t}\r\n"
      "}";
  // The final brace has no line end after it, so this also covers a text that stops directly on
  // its last character.
  auto parsed = ParseLayerText(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  const LayerDescription& layer = parsed.value.at(0);
  EXPECT_EQ(layer.name, "Loose");
  EXPECT_EQ(layer.kind, LayerKind::Information);
  EXPECT_FALSE(layer.visible);
  EXPECT_EQ(layer.interpretation, Interpretation::None);
  // Fields left out take defaults: units become empty, the value "$N/A" and the kind Layer. The
  // unknown "Comment" line leaves no trace, and the lower-case "integer" is still recognised.
  EXPECT_EQ(layer.parameters, (std::vector<Parameter>{{"P", "", ParameterValueType::Integer, "$N/A",
                                                       ParameterKind::Layer}}));
}

const std::string kOpen = "Layer:\n{\n\tName: \"A\"\n\tType: \"Information\"\n";

TEST(DescriptionParser, NamesTheLineOfEveryMalformedLayerText) {
  const testing::MalformedText cases[] = {
      {"empty text", "", 1, "expected \"Layer:\", found the end of the text"},
      {"not a layer", "\nLayers:\n{\n}\n", 2, "expected \"Layer:\", found \"Layers:\""},
      {"no opening brace", "Layer:\n\tName: \"A\"\n}\n", 2, "expected \"{\""},
      {"unclosed layer", kOpen, 5, "\"}\" closing the layer of line 1, found the end"},
      {"unknown kind", "Layer:\n{\n\tName: \"A\"\n\tType: \"Raster\"\n}\n", 4,
       "\"Domain\", \"Grid\""},
      {"unquoted name", "Layer:\n{\n\tName: A\n\tType: \"Data\"\n}\n", 3, "a quoted text"},
      {"quote inside a name", "Layer:\n{\n\tName: \"A\"B\"\n\tType: \"Data\"\n}\n", 3,
       "a quoted text"},
      {"empty name", "Layer:\n{\n\tName: \"\"\n\tType: \"Data\"\n}\n", 3, "a layer name"},
      {"visible maybe", kOpen + "\tVisible: Maybe\n}\n", 5, "expected Yes or No"},
      {"bad interpretation", kOpen + "\tInterpretation Method: Guess\n}\n", 5,
       "Nearest, Exact or Interpolate"},
      {"no name", "Layer:\n{\n\tType: \"Data\"\n}\n", 1, "the layer has no \"Name\""},
      {"no type", "Layer:\n{\n\tName: \"A\"\n}\n", 1, "the layer has no \"Type\""},
      {"name twice", kOpen + "\tName: \"B\"\n}\n", 5, "\"Name\" given twice"},
      {"line without a key", kOpen + "\tjust words\n}\n", 5, "a layer attribute"},
      {"lock outside a grid", kOpen + "\tLock: \"Lock Name\"\n}\n", 5, "not a Grid"},
      {"interpretation in maps",
       "Layer:\n{\n\tName: \"M\"\n\tType: \"Maps\"\n\tInterpretation Method: Exact\n}\n", 5,
       "no Interpretation Method in a Maps layer"},
      {"template outside a grid", kOpen + "\tTemplate: \n\t{\n\t}\n}\n", 5, "only in a Grid"},
      {"attribute after a parameter",
       kOpen + "\tParameter: \n\t{\n\t\tName: \"P\"\n\t}\n\tUnits: \"L\"\n}\n", 9,
       "a parameter block, the template or \"}\""},
      {"unclosed parameter", kOpen + "\tParameter: \n\t{\n\t\tName: \"P\"\n", 8,
       "closing the parameter of line 5"},
      {"bad value type", kOpen + "\tParameter: \n\t{\n\t\tName: \"P\"\n\t\tValue Type: Text\n", 8,
       "Real, Integer or Boolean"},
      {"bad parameter type",
       kOpen + "\tParameter: \n\t{\n\t\tName: \"P\"\n\t\tParameter Type: Cell\n", 8,
       "Layer or Block"},
      {"parameter without a name", kOpen + "\tParameter: \n\t{\n\t\tUnits: \"L\"\n\t}\n}\n", 5,
       "the parameter has no \"Name\""},
      {"parameter named twice",
       kOpen + "\tParameter: \n\t{\n\t\tName: \"P\"\n\t}\n\tParameter: \n\t{\n\t\tName: "
               "\"P\"\n\t}\n}\n",
       9, "parameter \"P\" is named twice in this layer"},
      {"layer named twice", testing::kTraxoDataLayer + "\n" + testing::kTraxoDataLayer, 10,
       "layer \"TRAXO Data\" is named twice in this text"},
      {"text after the last layer", testing::kTraxoDataLayer + "}\n", 9, "expected \"Layer:\""},
  };
  // The expected messages are mostly fragments, such as "not a Grid", so wording around them can
  // change without touching the table.
  testing::ExpectEachNamesItsLine(cases,
                                  [](const std::string& text) { return ParseLayerText(text); });
}

TEST(DescriptionParser, NamesTheLineOfAMalformedParameterText) {
  const testing::MalformedText cases[] = {
      {"a layer instead", testing::kTraxoDataLayer, 1, "expected \"Parameter:\""},
      {"nested block", "\tParameter: \n\t{\n\t\tLimits: {\n", 3, "a parameter field or \"}\""},
      {"empty", "\t\n", 2, "expected \"Parameter:\", found the end of the text"},
  };
  testing::ExpectEachNamesItsLine(cases,
                                  [](const std::string& text) { return ParseParameterText(text); });
  EXPECT_EQ(ParseParameterText("\n\tParameter: \n\tjunk\n").error->Describe(),
            "line 3: expected \"{\", found \"junk\"");
}

}  // namespace
}  // namespace qevhost
