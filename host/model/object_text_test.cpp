// The saved form of objects: what a model holds comes back the same, and a
// damaged record is refused with its line, restoring nothing.
#include "host/model/object_text.h"

#include <gtest/gtest.h>

#include "host/model/layer_model.h"
#include "host/model/layer_texts_fixture.h"

namespace qevhost {
namespace {

// Each call builds a separate model from the same text, so names and handles found in one are used
// on another. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value.
LayerModel WellsModel() {
  LayerModel model;
  EXPECT_TRUE(
      model.CreateLayers(testing::kNewProjectText + testing::kUnit2WellAndRiverLayers, 0).ok());
  return model;
}

TEST(ObjectText, WritesAndReadsBackEveryObject) {
  LayerModel model = WellsModel();
  const HostLayer& wells = *model.Layer(model.LayerHandle("Wells Unit2"));
  const int32_t stress = wells.ParameterHandle("Stress1");
  ASSERT_TRUE(
      model
          .AddObjects(wells.handle(),
                      {{ObjectKind::Point, {{0.1, -2.5e7}}, {{stress, "-500"}}, "town well"},
                       {ObjectKind::Polygon, {{0, 0}, {1, 0}, {0, 1}}, {}, {}}})
          .ok());
  const std::string text = WriteObjects(model);
  // Pins the exact text: 0.1 takes 17 digits, -2.5e7 is written without an exponent, and the label
  // comes before the values. The polygon has neither, so its vertices are followed directly by
  // "end".
  EXPECT_EQ(text,
            "objects Wells Unit2\npoint 1\n0.10000000000000001 -25000000\nlabel town well\n"
            "value -500 Stress1\npolygon 3\n0 0\n1 0\n0 1\nend\n");
  const auto read = ReadObjects(text);
  ASSERT_TRUE(read.ok()) << read.error->Describe();
  LayerModel again = WellsModel();
  ASSERT_EQ(RestoreObjects(again, read.value), "");
  EXPECT_EQ(again.Layer(again.LayerHandle("Wells Unit2"))->objects(), wells.objects());
  // Writing the restored model again must give the same text, which also covers the order of
  // objects and values.
  EXPECT_EQ(WriteObjects(again), text);
}

// Each case gives only a part of the message to look for. A vertex count too large for the text is
// reported at the object's line (2), a bad vertex at its own line (3), and a repeated section at
// the second header (3).
TEST(ObjectText, DamageIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"objects Wells Unit2\npoint 2\n0 0\n", "line 2: expected 2 vertex lines after it"},
      {"objects Wells Unit2\npoint 1\n0 x\nend\n", "line 3: expected a vertex line"},
      {"objects Wells Unit2\ncircle 1\n0 0\nend\n", "line 2: expected \"point|line|polygon"},
      {"objects Wells Unit2\nvalue 1 Stress1\nend\n", "line 2: expected an object before"},
      {"objects Wells Unit2\npoint 1\n0 0\n", "expected \"end\""},
      {"objects Wells Unit2\nend\nobjects Wells Unit2\nend\n",
       "line 3: layer \"Wells Unit2\" has two"},
  };
  for (const Case& c : cases) {
    const auto read = ReadObjects(c.text);
    ASSERT_FALSE(read.ok()) << c.text;
    EXPECT_NE(read.error->Describe().find(c.error), std::string::npos) << c.text << "\n"
                                                                       << read.error->Describe();
  }
  // Readable, but the layer refuses it: nothing is restored.
  LayerModel model = WellsModel();
  // The first two texts get as far as the layer, which refuses the value "high" and a line of one
  // vertex; the other two fail earlier, when the parameter or layer name is looked up. All four
  // use the same model, so the check after the loop shows that none of them left an object behind.
  for (const char* text :
       {"objects Wells Unit2\npoint 1\n0 0\nvalue high Stress1\nend\n",
        "objects Wells Unit2\nline 1\n0 0\nend\n",
        "objects Wells Unit2\npoint 1\n0 0\nvalue 1 Nothing\nend\n", "objects No Layer\nend\n"}) {
    const auto read = ReadObjects(text);
    ASSERT_TRUE(read.ok()) << text;
    EXPECT_NE(RestoreObjects(model, read.value), "") << text;
  }
  EXPECT_TRUE(model.Layer(model.LayerHandle("Wells Unit2"))->objects().empty());
}

// A value is kept only in the one form the saved text reads back: blanks
// around it are dropped where it comes in, and what is left must be a whole
// word of the parameter's type.
TEST(ObjectText, ValuesAreKeptOnlyInAFormTheTextReadsBack) {
  struct Case {
    // A std::string, because one case holds a NUL in the middle and a C string would end there.
    std::string given;
    ParameterValueType type;
    const char* problem;  // empty when the normalised value is taken
  };
  // Only blanks are dropped: " 5 " becomes "5", but a tab or line end stays and is refused.
  // Character positions count from 1, and the NUL case names the NUL at 2, not the blank after it.
  // The two accepted integers are the ends of the 32-bit range, and 2147483648 is one past it.
  const Case cases[] = {
      {" 5 ", ParameterValueType::Real, ""},
      {"-2147483648", ParameterValueType::Integer, ""},
      {"2147483647", ParameterValueType::Integer, ""},
      {"2147483648", ParameterValueType::Integer, "is outside the whole numbers -2147483648 to"},
      {"1.5", ParameterValueType::Integer, "is not a whole number"},
      {"5 x", ParameterValueType::Real, "holds a blank (character 2)"},
      {"\n5", ParameterValueType::Real, "holds a line end (character 1)"},
      {std::string("5\0 x", 4), ParameterValueType::Real, "holds a NUL character (character 2)"},
      {"5\t", ParameterValueType::Real, "holds the control character 0x09"},
      {"2", ParameterValueType::Boolean, "is not 0 or 1"},
  };
  LayerModel model = WellsModel();
  const HostLayer& wells = *model.Layer(model.LayerHandle("Wells Unit2"));
  const int32_t stress = wells.ParameterHandle("Stress1");
  for (const Case& c : cases) {
    // Built by hand so that each case can choose the type; the layer's own Stress1 is used only
    // for the round trip below.
    const Parameter parameter{"Stress1", "", c.type, "0", ParameterKind::Layer};
    const std::string value = NormalisedValue(c.given);
    const std::string problem = ValueProblem(parameter, value);
    if (*c.problem != '\0') {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.given << ": " << problem;
      continue;
    }
    EXPECT_EQ(problem, "") << c.given;
    // Of the cases above, only " 5 " goes on to the round trip, as the other real ones are
    // refused.
    if (c.type != ParameterValueType::Real) continue;
    // A fresh model, so that objects[0] is the object added here. The layer and parameter handles
    // come from the first model and fit because both are built from the same text.
    LayerModel one = WellsModel();
    ASSERT_TRUE(
        one.AddObjects(wells.handle(), {{ObjectKind::Point, {{0, 0}}, {{stress, value}}, {}}})
            .ok());
    const auto read = ReadObjects(WriteObjects(one));
    ASSERT_TRUE(read.ok()) << c.given;
    ASSERT_EQ(read.value[0].objects[0].values[0].second, value);
  }
}

TEST(ObjectText, ARepeatedVertexIsSaidForWhatItIs) {
  struct Case {
    std::vector<Vertex> outline;
    const char* problem;
  };
  // Messages count vertices from 1. In the third outline (2, 2) stands at indices 2 and 5, hence
  // "vertex 6" and "vertex 3". The last outline repeats no vertex, but its first and third edges
  // cross at (2, 2).
  const Case cases[] = {
      {{{0, 0}, {4, 0}, {4, 0}, {0, 4}},
       "vertex 3 repeats vertex 2 (the same point twice in a row)"},
      {{{0, 0}, {4, 0}, {4, 4}, {0, 0}}, "the last vertex repeats the first"},
      {{{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}},
       "vertex 6 is the same point as vertex 3, so the outline touches itself there"},
      {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, "the polygon's outline crosses itself"},
  };
  for (const Case& c : cases)
    EXPECT_NE(ShapeProblem(ObjectKind::Polygon, c.outline).find(c.problem), std::string::npos)
        << ShapeProblem(ObjectKind::Polygon, c.outline);
  // The same repeat is accepted in a line; only a polygon is refused for it.
  EXPECT_EQ(ShapeProblem(ObjectKind::Line, {{0, 0}, {0, 0}, {1, 1}}), "");
}

}  // namespace
}  // namespace qevhost
