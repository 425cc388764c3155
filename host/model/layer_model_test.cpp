/*
 * Drives a LayerModel through its public calls and checks what comes back, along with the layer
 * names, descriptions and a text dump of the model. LayerModelTest builds the same four-layer
 * project before each case and keeps the handles the cases work with; DataLayerTest adds a layer
 * that takes mesh arrays. A call reports through its Outcome: a handle and at times a note on
 * success, an error text on refusal. Several cases on refused calls take a dump or a mesh copy
 * first and compare it afterwards, so that a change made halfway before the refusal would show.
 */
#include "host/model/layer_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "host/model/chart_texts_fixture.h"
#include "host/model/description_writer.h"
#include "host/model/layer_dump.h"
#include "host/model/layer_texts_fixture.h"

namespace qevhost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Walks by position, not by handle, so the result also shows the order in which the model keeps
// its layers.
std::vector<std::string> LayerNames(const LayerModel& model) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) names.push_back(model.LayerAt(i).name());
  return names;
}

// The handle must belong to an existing layer, since Layer() gives nullptr for a deleted one and
// the result is used unchecked.
std::vector<std::string> ParameterNames(const LayerModel& model, int32_t layer) {
  std::vector<std::string> names;
  for (const Parameter& p : model.Layer(layer)->description().parameters) names.push_back(p.name);
  return names;
}

// Every piece ends with its own line end, so several results can be joined into one text. The name
// goes in as it is and must hold neither a quote nor a line end.
std::string OneParameter(const std::string& name) {
  return "\tParameter: \n\t{\n\t\tName: \"" + name +
         "\"\n\t\tUnits: \"\"\n\t\tValue Type: Real\n\t\tValue: \"0\"\n\t\tParameter Type: "
         "Layer\n\t}\n\t\n";
}

// Ends after the closing brace's line, so two results joined make a text of two layers. The kind
// is written between quotes just like the name.
std::string OneLayer(const std::string& name, const char* kind = "Information") {
  return "Layer:\n{\n\tName: \"" + name + "\"\n\tUnits: \"\"\n\tType: \"" + kind +
         "\"\n\tVisible: No\n}\n";
}

class LayerModelTest : public ::testing::Test {
 protected:
  // Runs before each case, so handles and changes never carry over from one case to the next.
  void SetUp() override {
    Outcome made = model.CreateLayers(testing::kNewProjectWithEtAndRecharge, 0);
    ASSERT_TRUE(made.ok()) << made.error;
    // CreateLayers returns the handle of the first layer it made, which is the domain outline
    // here.
    domain = made.handle;
    grid = model.FindLayer("AQUINOX FD Grid").handle;
    maps = model.FindLayer("Map Unit1").handle;
  }
  // Gives 0 when the grid layer has no parameter of that name, which the renaming case relies on.
  int32_t Param(const char* name) { return model.FindParameter(grid, name).handle; }

  LayerModel model;
  // 0 stands for no layer until SetUp has filled these in.
  int32_t domain = 0;
  int32_t grid = 0;
  int32_t maps = 0;
};

TEST_F(LayerModelTest, CreatesANewProjectsLayersInTextOrder) {
  EXPECT_EQ(model.FindLayer("AQUINOX Domain Outline").handle, domain);
  EXPECT_THAT(LayerNames(model), ElementsAre("AQUINOX Domain Outline", "AQUINOX Grid Density",
                                             "AQUINOX FD Grid", "Map Unit1"));
  // The two parameters come from separate pieces joined between the head and the tail of the
  // project text, and they keep the order in which they were joined.
  EXPECT_THAT(ParameterNames(model, grid),
              ElementsAre("ET Surface Elevation", "Recharge Elevation"));
  EXPECT_EQ(model.Layer(grid)->description().domainLayer, "AQUINOX Domain Outline");
}

// An anchor handle puts the new layers directly behind that layer, and anchor 0 puts them at the
// end. The drains are added last but anchored to the wells, so they push the two river layers back
// and still stand before "Last".
TEST_F(LayerModelTest, PlacesNewLayersDirectlyAfterTheAnchorOrAtTheEnd) {
  Outcome unit = model.CreateLayers(testing::kUnit2WellAndRiverLayers, maps);
  ASSERT_TRUE(unit.ok()) << unit.error;
  // One call makes three layers here; the handle returned is that of the first.
  EXPECT_EQ(unit.handle, model.FindLayer("Wells Unit2").handle);
  ASSERT_TRUE(model.CreateLayers(OneLayer("Last"), 0).ok());
  ASSERT_TRUE(
      model.CreateLayers(testing::kUnit2DrainLayers, model.FindLayer("Wells Unit2").handle).ok());
  EXPECT_THAT(LayerNames(model),
              ElementsAre("AQUINOX Domain Outline", "AQUINOX Grid Density", "AQUINOX FD Grid",
                          "Map Unit1", "Wells Unit2", "Line Drain Unit2", "Area Drain Unit2",
                          "Line River Unit2", "Area River Unit2", "Last"));
}

// -1 places in front, 0 and kAfterEveryParameter place at the end, and a parameter's handle places
// directly behind that parameter. The list grows from ET, Recharge to ET, Recharge, A, B; then
// First goes in front, AfterEt behind ET, Z at the end, and AfterB between B and Z.
TEST_F(LayerModelTest, PlacesParametersByAnchorAndByPositionValue) {
  const std::string text = OneParameter("A") + OneParameter("B");
  ASSERT_TRUE(model.AddParameters(grid, text, LayerModel::kAfterEveryParameter).ok());
  ASSERT_TRUE(model.AddParameters(grid, OneParameter("First"), -1).ok());
  ASSERT_TRUE(
      model.AddParameters(grid, OneParameter("AfterEt"), Param("ET Surface Elevation")).ok());
  ASSERT_TRUE(model.AddParameters(grid, OneParameter("Z"), 0).ok());
  ASSERT_TRUE(model.AddParameters(grid, OneParameter("AfterB"), Param("B")).ok());
  EXPECT_THAT(ParameterNames(model, grid),
              ElementsAre("First", "ET Surface Elevation", "AfterEt", "Recharge Elevation", "A",
                          "B", "AfterB", "Z"));
  // Handles still point at their own parameters after the insertions.
  const auto& handles = model.Layer(grid)->parameterHandles();
  // Handles and parameters are two lists matched by index, so each insertion has to shift both
  // alike. Looking up the name at place i must give the handle at place i.
  for (std::size_t i = 0; i < handles.size(); ++i) {
    EXPECT_EQ(model.FindParameter(grid, ParameterNames(model, grid)[i]).handle, handles[i]);
  }
}

// In both texts the first item is acceptable and only the second clashes, so the model has to
// check a whole text before it adds anything from it.
TEST_F(LayerModelTest, RefusesATakenNameAndCreatesNothingOfThatText) {
  const std::string before = DumpLayers(model);
  Outcome layers = model.CreateLayers(OneLayer("New") + OneLayer("Map Unit1", "Maps"), 0);
  EXPECT_EQ(layers.handle, 0);
  EXPECT_EQ(layers.error, "a layer named \"Map Unit1\" exists already");
  Outcome parameters =
      model.AddParameters(grid, OneParameter("New") + OneParameter("Recharge Elevation"), 0);
  EXPECT_THAT(parameters.error, HasSubstr("has a parameter named \"Recharge Elevation\""));
  EXPECT_EQ(model.RenameLayer(maps, "AQUINOX FD Grid").error,
            "a layer named \"AQUINOX FD Grid\" exists already");
  EXPECT_THAT(
      model.RenameParameter(grid, Param("ET Surface Elevation"), "Recharge Elevation").error,
      HasSubstr("already"));
  // Equal dumps show that neither "New" item stayed behind and that neither rename took effect.
  EXPECT_EQ(DumpLayers(model), before);
  // The same parameter name on another layer is no clash.
  EXPECT_TRUE(model.AddParameters(domain, OneParameter("Recharge Elevation"), 0).ok());
}

TEST_F(LayerModelTest, AMalformedTextCreatesNothingAndNamesTheLine) {
  Outcome made = model.CreateLayers("Layer:\n{\n\tName: \"X\"\n\tType: \"Information\"\n", 0);
  EXPECT_EQ(made.handle, 0);
  EXPECT_EQ(made.error,
            "the layer text is malformed: line 5: expected \"}\" closing the layer of line 1, "
            "found the end of the text");
  // Line numbers count from the start of the text handed in: the value type stands on its third
  // line.
  Outcome added = model.AddParameters(grid, "\tParameter: \n\t{\n\t\tValue Type: Text\n", 0);
  EXPECT_THAT(added.error, HasSubstr("line 3: expected Real, Integer or Boolean"));
  // Four layers and two parameters are what SetUp made.
  EXPECT_EQ(model.LayerCount(), 4u);
  EXPECT_EQ(model.Layer(grid)->description().parameters.size(), 2u);
}

TEST_F(LayerModelTest, HandlesAreNeverZeroNeverPositionValuesAndNeverReused) {
  // Layers and parameters go into the same set, so a layer and a parameter may not share a number
  // either.
  std::set<int32_t> seen;
  auto record = [&](int32_t handle) {
    EXPECT_NE(handle, 0);
    // 0 and -1 have a meaning of their own as places in AddParameters; a real handle with such a
    // value could not be told from a place.
    EXPECT_NE(handle, -1);
    EXPECT_NE(handle, 2147483647);
    EXPECT_TRUE(seen.insert(handle).second) << handle;
  };
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    record(model.LayerAt(i).handle());
    for (int32_t p : model.LayerAt(i).parameterHandles()) record(p);
  }
  // Handles are given up in three ways: by deleting a parameter, by deleting a layer and by
  // clearing the model. The old numbers stay in the set throughout.
  int32_t old = Param("ET Surface Elevation");
  ASSERT_TRUE(model.DeleteParameter(grid, old).ok());
  ASSERT_TRUE(model.DeleteLayer(maps).ok());
  model.Clear();
  // The same text is read again, so a count that started over at Clear would give numbers already
  // in the set.
  Outcome again = model.CreateLayers(testing::kNewProjectWithEtAndRecharge, 0);
  record(again.handle);
  record(model.FindParameter(model.FindLayer("AQUINOX FD Grid").handle, "ET Surface Elevation")
             .handle);
}

// Covers three sorts of bad handle: 0, one whose layer or parameter is deleted, and one that
// belongs to something of another type.
TEST_F(LayerModelTest, DoesNothingForZeroOrStaleHandlesAndSaysWhy) {
  int32_t gone = model.FindLayer("AQUINOX Grid Density").handle;
  int32_t goneParameter = Param("Recharge Elevation");
  ASSERT_TRUE(model.DeleteLayer(gone).ok());
  ASSERT_TRUE(model.DeleteParameter(grid, goneParameter).ok());
  const std::string before = DumpLayers(model);
  // Gives SetPointData real coordinates, so that the handle is the only thing wrong with the call.
  const double x[] = {0.0};
  // All calls are wrapped to take a layer and a parameter, so one loop can run them; those without
  // a parameter ignore the second argument.
  const std::pair<const char*, std::function<Outcome(int32_t, int32_t)>> operations[] = {
      {"FindParameter", [&](int32_t l, int32_t) { return model.FindParameter(l, "Density"); }},
      {"AddParameters",
       [&](int32_t l, int32_t) { return model.AddParameters(l, OneParameter("N"), 0); }},
      {"RenameLayer", [&](int32_t l, int32_t) { return model.RenameLayer(l, "Renamed"); }},
      {"RenameParameter", [&](int32_t l, int32_t p) { return model.RenameParameter(l, p, "R"); }},
      {"SetParameterFormula",
       [&](int32_t l, int32_t p) { return model.SetParameterFormula(l, p, "1"); }},
      {"DeleteParameter", [&](int32_t l, int32_t p) { return model.DeleteParameter(l, p); }},
      {"DeleteLayer", [&](int32_t l, int32_t) { return model.DeleteLayer(l); }},
      {"ClearLayer", [&](int32_t l, int32_t) { return model.ClearLayer(l); }},
      {"AddCharts", [&](int32_t l, int32_t) { return model.AddCharts(l, "*"); }},
      {"SetPointData",
       [&](int32_t l, int32_t) { return model.SetPointData(l, 1, x, x, 0, nullptr, nullptr); }},
  };
  for (const auto& [name, operation] : operations) {
    // The parameter is 0 as well, yet the message must be about the layer: the layer has to be
    // checked before anything else.
    EXPECT_THAT(operation(0, 0).error, HasSubstr("no layer given (handle 0)")) << name;
    EXPECT_THAT(operation(gone, 0).error, HasSubstr("does not exist")) << name;
  }
  // With the layer right and the parameter 0 or gone.
  for (int32_t parameter : {0, goneParameter, domain}) {
    // domain is a live handle, but of a layer, so it must not pass for a parameter of the grid.
    EXPECT_FALSE(model.RenameParameter(grid, parameter, "R").ok());
    EXPECT_FALSE(model.SetParameterFormula(grid, parameter, "1").ok());
    EXPECT_FALSE(model.DeleteParameter(grid, parameter).ok());
  }
  // Only 0 means the end. A stale anchor is refused and not quietly taken as the end.
  EXPECT_THAT(model.CreateLayers(OneLayer("N"), gone).error,
              HasSubstr("the layer to place by is unknown"));
  EXPECT_THAT(model.AddParameters(grid, OneParameter("N"), goneParameter).error,
              HasSubstr("the parameter to place by is unknown"));
  // The dump was taken after the two deletions, so it covers just the refused calls.
  EXPECT_EQ(DumpLayers(model), before);
}

TEST_F(LayerModelTest, RenamesAndRewritesParameters) {
  ASSERT_TRUE(model.RenameLayer(maps, "Map Unit2").ok());
  // A rename changes the name only; the handle that callers hold stays good.
  EXPECT_EQ(model.FindLayer("Map Unit2").handle, maps);
  EXPECT_EQ(model.FindLayer("Map Unit1").handle, 0);
  EXPECT_TRUE(model.RenameLayer(maps, "Map Unit2").ok());  // its own name is no clash

  int32_t et = Param("ET Surface Elevation");
  ASSERT_TRUE(model.RenameParameter(grid, et, "ET Surface").ok());
  EXPECT_EQ(Param("ET Surface"), et);
  EXPECT_EQ(Param("ET Surface Elevation"), 0);
  // The formula is kept character for character, with its dot, space and operator.
  ASSERT_TRUE(model.SetParameterFormula(grid, et, "Evapotranspiration.EVT Surface*2").ok());
  EXPECT_EQ(model.Layer(grid)->description().parameters[0].value,
            "Evapotranspiration.EVT Surface*2");

  // Texts that no description text could hold are refused.
  EXPECT_THAT(model.RenameLayer(maps, "").error, HasSubstr("must not be empty"));
  // Names and values stand between quotes on one line of the layer text, so a quote or a line end
  // inside them would cut them short when the text is read back.
  EXPECT_THAT(model.RenameLayer(maps, "a\"b").error, HasSubstr("quote"));
  EXPECT_THAT(model.RenameParameter(grid, et, "a\nb").error, HasSubstr("line end"));
  EXPECT_THAT(model.SetParameterFormula(grid, et, "If(\"x\")").error, HasSubstr("quote"));
}

// Only some kinds of layer have an interpretation method: the density layer accepts one, while the
// Grid and Maps layers refuse it with their kind in the message.
TEST_F(LayerModelTest, SetsTheInterpretationMethodThatTheLayerTextThenCarries) {
  const int32_t density = model.FindLayer("AQUINOX Grid Density").handle;
  ASSERT_TRUE(model.SetInterpretation(density, Interpretation::Exact).ok());
  EXPECT_THAT(WriteLayerText(model.Layer(density)->description()),
              HasSubstr("\tInterpretation Method: Exact\n"));
  EXPECT_THAT(model.SetInterpretation(grid, Interpretation::Nearest).error,
              HasSubstr("is a Grid layer, which has no interpretation method"));
  EXPECT_THAT(model.SetInterpretation(maps, Interpretation::Nearest).error,
              HasSubstr("is a Maps layer"));
  // None is refused even where a method is allowed, and the earlier Exact stays.
  EXPECT_FALSE(model.SetInterpretation(density, Interpretation::None).ok());
  EXPECT_EQ(model.Layer(density)->description().interpretation, Interpretation::Exact);
}

TEST_F(LayerModelTest, DeletesLayersAndParameters) {
  int32_t et = Param("ET Surface Elevation");
  ASSERT_TRUE(model.DeleteParameter(grid, et).ok());
  EXPECT_THAT(ParameterNames(model, grid), ElementsAre("Recharge Elevation"));
  // With the first parameter gone, the other moves to place 0, and its handle must move along with
  // it.
  EXPECT_EQ(model.FindParameter(grid, "Recharge Elevation").handle,
            model.Layer(grid)->parameterHandles()[0]);
  ASSERT_TRUE(model.DeleteLayer(domain).ok());
  EXPECT_EQ(model.Layer(domain), nullptr);
  // The name is free again, under a new handle.
  Outcome again = model.CreateLayers(OneLayer("AQUINOX Domain Outline", "Domain"), 0);
  ASSERT_TRUE(again.ok());
  // New handles are larger than earlier ones, so the old domain handle cannot come to mean the new
  // layer.
  EXPECT_GT(again.handle, domain);
}

TEST_F(LayerModelTest, KeepsChartsOfMapsLayers) {
  // The star opens a chart text, and a star alone is a valid text without charts. Three calls
  // therefore leave two charts, and the same chart given twice is kept twice.
  std::string text =
      "*" + testing::Fill(testing::kContoursTemplate, 0.0, 0.0, 1.0, 1.0, "A", "A", 1L);
  ASSERT_TRUE(model.AddCharts(maps, text).ok());
  ASSERT_TRUE(model.AddCharts(maps, text).ok());
  ASSERT_TRUE(model.AddCharts(maps, "*").ok());
  EXPECT_EQ(model.Layer(maps)->charts().size(), 2u);
  EXPECT_THAT(model.AddCharts(maps, "*\nPie Chart:{\n}\n").error,
              HasSubstr("the chart text is malformed: line 2"));
  EXPECT_THAT(model.AddCharts(grid, text).error,
              HasSubstr("adding charts needs a Maps layer; \"AQUINOX FD Grid\" is a Grid layer"));
  // Clearing empties the layer but does not delete it: its handle still finds it.
  ASSERT_TRUE(model.ClearLayer(maps).ok());
  EXPECT_THAT(model.Layer(maps)->charts(), IsEmpty());
  EXPECT_THAT(model.ClearLayer(grid).error, HasSubstr("only data and maps layers"));
}

// Adds a data layer behind the project's four and offers a small mesh to fill it with: the unit
// square, cut into two triangles that share the edge between nodes 1 and 2.
class DataLayerTest : public LayerModelTest {
 protected:
  void SetUp() override {
    LayerModelTest::SetUp();
    data = model.CreateLayers(testing::kTraxoDataLayer, 0).handle;
    ASSERT_NE(data, 0);
  }
  // Passes one value set for the four nodes. Only a pointer goes to the model and the count is
  // fixed at 4, so head must hold at least four values; third can be swapped to make bad
  // triangles.
  Outcome SetSquare(std::vector<double> head, const char* name = "Head",
                    std::vector<int32_t> third = {2, 1}) {
    const double* values[] = {head.data()};
    const char* names[] = {name};
    // The pointer arrays and the two vectors end with this function, so the model may not keep
    // pointers into them.
    return model.SetMeshData(data, 4, x, y, 2, first, second, third.data(), 1, values, names);
  }
  int32_t data = 0;
  double x[4] = {0, 1, 0, 1};
  double y[4] = {0, 0, 1, 1};
  // Read down the columns: triangle 0 has the corners 0, 1, 2 and triangle 1 has 3, 2, 1, with
  // third filled in by SetSquare.
  int32_t first[2] = {0, 3};
  int32_t second[2] = {1, 2};
};

TEST_F(DataLayerTest, CopiesTheCallersArrays) {
  ASSERT_TRUE(SetSquare({1, 2, 3, 4}).ok());
  // Changes the caller's array after the call; the mesh must still hold the old 0.
  x[0] = 99.0;
  const MeshData& mesh = model.Layer(data)->mesh();
  EXPECT_THAT(mesh.x, ElementsAre(0, 1, 0, 1));
  EXPECT_THAT(mesh.third, ElementsAre(2, 1));
  ASSERT_EQ(mesh.sets.size(), 1u);
  EXPECT_EQ(mesh.sets[0], (ValueSet{"Head", {1, 2, 3, 4}}));
}

// MergeMesh looks a set up by name and overwrites it where it stands, so Head stays ahead of
// Drawdown. Drawdown survives because the node count is still 4.
TEST_F(DataLayerTest, ReplacesASetOfTheSameNameAndKeepsTheOthers) {
  ASSERT_TRUE(SetSquare({1, 2, 3, 4}, "Head").ok());
  ASSERT_TRUE(SetSquare({5, 6, 7, 8}, "Drawdown").ok());
  ASSERT_TRUE(SetSquare({9, 9, 9, 9}, "Head").ok());
  const auto& sets = model.Layer(data)->mesh().sets;
  EXPECT_THAT(sets,
              ElementsAre(ValueSet{"Head", {9, 9, 9, 9}}, ValueSet{"Drawdown", {5, 6, 7, 8}}));
}

// Going from four nodes to two leaves "Old" with four values for two nodes. MergeMesh removes it
// and names it in the note, which is the only sign of it, since the call succeeds.
TEST_F(DataLayerTest, DropsSetsThatNoLongerFitTheNodesAndSaysSo) {
  ASSERT_TRUE(SetSquare({1, 2, 3, 4}, "Old").ok());
  const double px[] = {0.5, 0.7};
  const double values[] = {1.0, 2.0};
  const double* sets[] = {values};
  const char* names[] = {"Velocity"};
  Outcome points = model.SetPointData(data, 2, px, px, 1, sets, names);
  ASSERT_TRUE(points.ok());
  EXPECT_EQ(points.note, "dropped value sets made for 4 nodes: \"Old\"");
  const MeshData& mesh = model.Layer(data)->mesh();
  // The new points differ from the square's nodes, so the triangles go as well.
  EXPECT_THAT(mesh.first, IsEmpty());
  EXPECT_THAT(mesh.sets, ElementsAre(ValueSet{"Velocity", {1.0, 2.0}}));
}

TEST_F(DataLayerTest, PointDataOnTheSameNodesKeepsTheTriangles) {
  ASSERT_TRUE(SetSquare({1, 2, 3, 4}, "Concentration").ok());
  // A copy and not a reference, because the arrays handed back below must not lie in the storage
  // that the call writes to.
  const MeshData mesh = model.Layer(data)->mesh();
  const double* sets[] = {mesh.sets[0].values.data()};
  const char* names[] = {"Velocity"};
  // No corners are given and both coordinate arrays match the stored ones exactly, which is the
  // one case in which MergeMesh leaves the triangles alone.
  ASSERT_TRUE(model.SetPointData(data, 4, mesh.x.data(), mesh.y.data(), 1, sets, names).ok());
  const MeshData& after = model.Layer(data)->mesh();
  EXPECT_EQ(after.first, mesh.first) << "the concentration's colour map still has its triangles";
  EXPECT_EQ(after.sets.size(), 2u);
}

TEST_F(DataLayerTest, RefusesArraysThatMakeNoMesh) {
  ASSERT_TRUE(SetSquare({1, 2, 3, 4}).ok());
  const MeshData before = model.Layer(data)->mesh();
  // Triangle 1 becomes 3, 2, 4, while four nodes are numbered 0 to 3. Triangles in the message
  // count from 0 too.
  EXPECT_EQ(SetSquare({1, 2, 3, 4}, "Head", {2, 4}).error,
            "triangle 1 names node 4, but there are 4 nodes");
  // MeshProblem compares corners as unsigned numbers, in which -1 becomes the largest value, so
  // one upper limit catches both ends.
  EXPECT_THAT(SetSquare({1, 2, 3, 4}, "Head", {-1, 1}).error, HasSubstr("names node -1"));
  EXPECT_THAT(SetSquare({1, 2, 3, 4}, "").error, HasSubstr("must not be empty"));
  EXPECT_THAT(SetSquare({1, 2, 3, 4}, "A\nB").error, HasSubstr("line end"));
  const double* noValues[] = {nullptr};
  const char* names[] = {"N"};
  EXPECT_THAT(model.SetPointData(data, 4, x, y, 1, noValues, names).error,
              HasSubstr("has no values"));
  EXPECT_THAT(model.SetPointData(data, -1, x, y, 0, nullptr, nullptr).error, HasSubstr("negative"));
  EXPECT_THAT(model.SetPointData(data, 4, nullptr, y, 0, nullptr, nullptr).error,
              HasSubstr("no node coordinates"));
  // Only the second corner array is null, which is enough for a refusal.
  EXPECT_THAT(model.SetMeshData(data, 4, x, y, 2, first, nullptr, first, 0, nullptr, nullptr).error,
              HasSubstr("no triangle corners"));
  EXPECT_THAT(model.SetPointData(grid, 4, x, y, 0, nullptr, nullptr).error,
              HasSubstr("needs a Data layer"));
  // Compares coordinates, triangles and sets at once, so none of the refused calls may have
  // written even one array.
  EXPECT_EQ(model.Layer(data)->mesh(), before);
  ASSERT_TRUE(model.ClearLayer(data).ok());
  EXPECT_EQ(model.Layer(data)->mesh(), MeshData{});
}

}  // namespace
}  // namespace qevhost
