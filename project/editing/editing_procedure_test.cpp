// What an accepted edit does to the host, call by call, against the real host
// library: the scenarios of inserting, deleting, switching packages and
// transport and changing the number of stress periods.
#include "project/editing/editing_procedure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editing/editing_test_host.h"

namespace qev {
namespace {

using testing::EditingHost;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::kHost;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Opening argument of a parameter call on the grid layer. Expected texts wrap their first literal
// in std::string, since two character arrays cannot be joined with +.
constexpr char kGridCall[] = "layer \"AQUINOX FD Grid\", ";

ProjectRecord Defaults() {
  return ProjectRecord(BuiltInDefaultsOnly{});
}

// Units given by their marks, in table order.
ProjectRecord WithUnits(ProjectRecord record, std::initializer_list<int32_t> marks) {
  // NLAY counts the marks, Deleted ones included, as it does when the editor closes; CompactUnits
  // lowers it later.
  record.NLAY = static_cast<int32_t>(marks.size());
  int i = 0;
  for (int32_t mark : marks) {
    record.GeologicUnits[i] = GeologicUnit{};
    // Names follow the table row, not the old unit number, so a test can tell after compaction
    // which row an entry came from: row 1 is "unit 1" wherever it ends up.
    record.GeologicUnits[i].NAME = "unit " + std::to_string(i);
    record.GeologicUnits[i++].EditState = mark;
  }
  return record;
}

std::vector<std::string> Slice(const std::vector<std::string>& calls, std::size_t from,
                               std::size_t count) {
  // Copies the range without a bounds check, so the caller asserts the size of the list first.
  return {calls.begin() + from, calls.begin() + from + count};
}

// Shared ground for the scenarios: a test establishes a project for O, changes a copy of it into
// R, applies the edit and compares the recorded host calls by position. Positions matter because
// many calls address objects by names that earlier calls have just changed.
class EditingProcedureTest : public ::testing::Test {
 protected:
  // googletest runs this once, before the first test of the suite, so the functions are loaded
  // only once for all scenarios.
  static void SetUpTestSuite() { EditingHost::LoadAquinoxFunctions(); }

  // Applies the edit O -> R, then checks the two things every accepted edit
  // must leave: formulas that find their names, and the layer set of a new
  // project's first edit for the final record.
  void Apply(ProjectRecord& R, const ProjectRecord& O) {
    ApplyAcceptedEdit(kHost, R, O);
    // Copied before the checks below, so nothing they do through the host can get into the list
    // the test examines.
    changes = host.Changes();
    EXPECT_THAT(testing::FormulaProblems(), IsEmpty());
    const auto actual = testing::LayerSet(EditingHost::Model());
    // R is already compacted here, so the comparison is with a project that had the final units
    // from the start. An edit may take any route, but it must end in that same layer set.
    EXPECT_EQ(testing::LayerSetDifference(actual, testing::FirstEditLayerSet(host, R)), "");
  }

  EditingHost host;
  // Filled by Apply only. Tests that call ApplyAcceptedEdit directly ask the host for its changes
  // instead.
  std::vector<std::string> changes;
};

// Guards the comparisons between O and R: with packages, transport and three stress periods in
// place, equal records must give no removal, no renaming and no second creation.
TEST_F(EditingProcedureTest, AnEditWithoutChangeChangesNothing) {
  ProjectRecord record = Defaults();
  record.WEL = record.RCH = record.EVT = record.GHB = 1;
  record.Transport = 0;
  record.NPER = 3;
  const ProjectRecord O = host.Established(2, record);
  ProjectRecord R = O;
  ApplyAcceptedEdit(kHost, R, O);
  EXPECT_THAT(host.Changes(), IsEmpty());
}

// Old unit 2 becomes 3 before old unit 1 becomes 2. In the other order, unit 1 would take names
// that unit 2 still holds.
TEST_F(EditingProcedureTest, InsertingAboveUnitOneMovesUnitTwoFirstThenCreatesTheNewUnit) {
  const ProjectRecord O = host.Established(2, Defaults());
  ProjectRecord R = WithUnits(O, {Inserted, Kept, Kept});
  Apply(R, O);

  // Each moved unit takes 29 calls, so unit 2 fills places 0 to 28 and unit 1 places 29 to 57. The
  // new unit needs two more, one for its layers and one for its grid parameters, at 58 and 59.
  ASSERT_THAT(changes, SizeIs(29 * 2 + 2));
  EXPECT_EQ(changes[0], "RenameLayer(layer \"Elevation Top Unit2\", \"Elevation Top Unit3\")");
  EXPECT_EQ(changes[29], "RenameLayer(layer \"Elevation Top Unit1\", \"Elevation Top Unit2\")");
  EXPECT_THAT(changes[58], StartsWith("CreateLayer(layers \"Elevation Top Unit1\", "));
  EXPECT_THAT(changes[58], HasSubstr("\"Wetting Threshold Unit1\", after layer \"Map Unit1\")"));
  EXPECT_THAT(changes[59],
              StartsWith(std::string("AddParameter(") + kGridCall + "params \"IBOUND Unit1\", "));
  EXPECT_THAT(changes[59], HasSubstr("\"Wetting Unit1\", after all)"));
  EXPECT_EQ(R.NLAY, 3);
  // The Inserted mark has become Kept, so the next edit counts the new unit among those the host
  // already has.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(R.GeologicUnits[i].EditState, Kept);
}

// The deleted unit must go first, while "Unit1" still means that unit. Once unit 2 has moved down,
// the same names would belong to a unit that stays.
TEST_F(EditingProcedureTest, DeletingUnitOneRemovesItUnderItsNumberThenMovesTheOthersDown) {
  const ProjectRecord O = host.Established(3, Defaults());
  ProjectRecord R = WithUnits(O, {Deleted, Kept, Kept});
  Apply(R, O);

  // Nine layers at 0 to 8, ten grid parameters at 9 to 18, then 29 calls for each of the two
  // moving units, starting at 19 and 48.
  ASSERT_THAT(changes, SizeIs(9 + 10 + 29 * 2));
  EXPECT_EQ(changes[0], "DeleteLayer(layer \"Elevation Top Unit1\")");
  EXPECT_EQ(changes[8], "DeleteLayer(layer \"Wetting Threshold Unit1\")");
  EXPECT_EQ(changes[9], std::string("DeleteParameter(") + kGridCall + "param \"IBOUND Unit1\")");
  EXPECT_EQ(changes[18], std::string("DeleteParameter(") + kGridCall + "param \"Wetting Unit1\")");
  EXPECT_EQ(changes[19], "RenameLayer(layer \"Elevation Top Unit2\", \"Elevation Top Unit1\")");
  EXPECT_EQ(changes[48], "RenameLayer(layer \"Elevation Top Unit3\", \"Elevation Top Unit2\")");
  EXPECT_EQ(R.NLAY, 2);
  // Rows 1 and 2 have closed up over row 0 and kept their own fields.
  EXPECT_EQ(R.GeologicUnits[0].NAME, "unit 1");
  EXPECT_EQ(R.GeologicUnits[1].NAME, "unit 2");
}

// Both renumbering passes act on one unit here. The upward pass gives old unit 3 the number of its
// row, 4, because the deleted row still counts; the downward pass skips that row and brings the
// unit back to 3.
TEST_F(EditingProcedureTest, ADeletionAndAnInsertionBeforeItMoveTheLastUnitUpAndBack) {
  const ProjectRecord O = host.Established(3, Defaults());
  ProjectRecord R = WithUnits(O, {Kept, Inserted, Deleted, Kept});
  Apply(R, O);

  // Old unit 2 goes in 19 calls, the last unit moves twice at 29 calls each, and the inserted unit
  // is created at 77 and 78. By then number 2 is free, so the new unit can take it.
  ASSERT_THAT(changes, SizeIs(19 + 29 * 2 + 2));
  EXPECT_EQ(changes[0], "DeleteLayer(layer \"Elevation Top Unit2\")");
  EXPECT_EQ(changes[19], "RenameLayer(layer \"Elevation Top Unit3\", \"Elevation Top Unit4\")");
  EXPECT_EQ(changes[48], "RenameLayer(layer \"Elevation Top Unit4\", \"Elevation Top Unit3\")");
  EXPECT_THAT(changes[77], StartsWith("CreateLayer(layers \"Elevation Top Unit2\", "));
  EXPECT_THAT(changes[77], EndsWith("after layer \"Wetting Threshold Unit1\") -> layer "
                                    "\"Elevation Top Unit2\""));
  EXPECT_THAT(changes[78], HasSubstr("after param \"Wetting Unit1\")"));
}

// The new objects must stand directly behind the main part although transport objects already
// exist, so the anchor is "Wetting Threshold" and not the last layer of the unit.
TEST_F(EditingProcedureTest, SwitchingWellsOnWithTransportGivesEachUnitItsWellsBehindItsMainPart) {
  ProjectRecord record = Defaults();
  // Zero means that transport is on, as the concentration parameters expected below show; the test
  // that switches it off uses -1.
  record.Transport = 0;
  record.NPER = 2;
  const ProjectRecord O = host.Established(2, record);
  ProjectRecord R = O;
  R.WEL = 1;
  Apply(R, O);

  // Two calls for each of the two units: one layer, one grid parameter.
  ASSERT_THAT(changes, SizeIs(4));
  EXPECT_EQ(changes[0],
            "CreateLayer(layers \"Wells Unit1\", after layer \"Wetting Threshold Unit1\") -> layer "
            "\"Wells Unit1\"");
  EXPECT_EQ(changes[1], std::string("AddParameter(") + kGridCall +
                            "params \"Well Location Unit1\", after param \"Wetting Unit1\")");
  EXPECT_THAT(changes[2], StartsWith("CreateLayer(layers \"Wells Unit2\", after layer \"Wetting "
                                     "Threshold Unit2\")"));
  std::vector<std::string> names;
  for (const auto& p : EditingHost::Model()
                           .Layer(EditingHost::Model().FindLayer("Wells Unit2").handle)
                           ->description()
                           .parameters)
    names.push_back(p.name);
  // Two elevations, then a stress and its concentration for each period: 2 + 2 * 2 = 6 parameters.
  EXPECT_THAT(names, ElementsAre("Top Elevation", "Bottom Elevation", "Stress1", "Concentration1",
                                 "Stress2", "Concentration2"));
}

// The period is the outer loop and the unit the inner one, so both units receive period 3 before
// either receives period 4.
TEST_F(EditingProcedureTest, RaisingTheStressPeriodsWithTransportAddsEachPeriodBehindTheLast) {
  ProjectRecord record = Defaults();
  record.Transport = 1;
  record.WEL = 1;
  record.NPER = 2;
  const ProjectRecord O = host.Established(2, record);
  ProjectRecord R = O;
  R.NPER = 4;
  Apply(R, O);

  // Each new parameter is anchored to the one before it: "Stress3" follows "Concentration2", and
  // "Concentration3" then follows "Stress3". Adding them in another order would name an anchor
  // that does not exist yet.
  auto add = [](int unit, const char* name, const char* after) {
    return "AddParameter(layer \"Wells Unit" + std::to_string(unit) + "\", params \"" + name +
           "\", after param \"" + after + "\")";
  };
  EXPECT_THAT(
      changes,
      ElementsAre(add(1, "Stress3", "Concentration2"), add(1, "Concentration3", "Stress3"),
                  add(2, "Stress3", "Concentration2"), add(2, "Concentration3", "Stress3"),
                  add(1, "Stress4", "Concentration3"), add(1, "Concentration4", "Stress4"),
                  add(2, "Stress4", "Concentration3"), add(2, "Concentration4", "Stress4")));
}

// Period 3 is removed everywhere before period 2, so the periods left at any moment still run from
// 1 without a gap.
TEST_F(EditingProcedureTest, LoweringTheStressPeriodsRemovesThemFromTheTopDown) {
  ProjectRecord record = Defaults();
  record.Transport = 0;
  record.RCH = record.DRN = record.EVT = 1;
  record.NPER = 3;
  const ProjectRecord O = host.Established(1, record);
  ProjectRecord R = O;
  R.NPER = 1;
  Apply(R, O);

  auto del = [](const char* layer, const char* name) {
    return "DeleteParameter(layer \"" + std::string(layer) + "\", param \"" + name + "\")";
  };
  // Five parameters per period, for the two periods 3 and 2. The slice takes all of period 3 and
  // the first call of period 2, which is enough to show the order.
  ASSERT_THAT(changes, SizeIs(10));
  EXPECT_THAT(
      Slice(changes, 0, 6),
      ElementsAre(del("Recharge", "Stress3"), del("Recharge Concentration", "Concentration3"),
                  del("Line Drain Unit1", "On or Off Stress3"),
                  del("Area Drain Unit1", "On or Off Stress3"),
                  del("Evapotranspiration", "EVT Flux Stress3"), del("Recharge", "Stress2")));
}

// The wells and recharge packages stay on, so their layers must survive and lose only what
// transport added to them.
TEST_F(EditingProcedureTest, SwitchingTransportOffRemovesItsObjectsUnitByUnitThenItsLayers) {
  ProjectRecord record = Defaults();
  record.Transport = 0;
  record.WEL = record.RCH = 1;
  record.NPER = 2;
  const ProjectRecord O = host.Established(2, record);
  ProjectRecord R = O;
  R.Transport = -1;
  Apply(R, O);

  std::vector<std::string> expected;
  // Ten calls per unit: three layers, four grid parameters, the prescribed-head concentration and
  // two well concentrations. With the two project layers at the end that makes 22.
  for (const std::string n : {"1", "2"}) {
    for (const char* layer :
         {"Init Concentration Unit", "Particle Regeneration Unit", "Porosity Unit"})
      expected.push_back("DeleteLayer(layer \"" + std::string(layer) + n + "\")");
    for (const char* parameter : {"Subgrid Boundary", "Init Concentration Unit",
                                  "Particle Regeneration Unit", "Porosity Unit"})
      expected.push_back(std::string("DeleteParameter(") + kGridCall + "param \"" + parameter + n +
                         "\")");
    expected.push_back("DeleteParameter(layer \"Prescribed Head Unit" + n +
                       "\", param \"Concentration\")");
    for (const char* k : {"1", "2"})
      expected.push_back("DeleteParameter(layer \"Wells Unit" + n + "\", param \"Concentration" +
                         k + "\")");
  }
  // Recharge concentrations have a layer of their own, so that layer goes whole and "Recharge"
  // itself is not touched.
  expected.push_back("DeleteLayer(layer \"Recharge Concentration\")");
  expected.push_back("DeleteLayer(layer \"TRAXO Observation Wells\")");
  EXPECT_THAT(changes, ElementsAreArray(expected));
}

// The units are Kept and have had their main parts since the project was established, so only the
// transport share may be created, placed behind the last package that is on.
TEST_F(EditingProcedureTest, SwitchingTransportOnForKeptUnitsAddsConcentrationsBehindEachStress) {
  ProjectRecord record = Defaults();
  record.WEL = record.RIV = record.GHB = record.RCH = 1;
  record.NPER = 2;
  const ProjectRecord O = host.Established(1, record);
  ProjectRecord R = O;
  R.Transport = 0;
  Apply(R, O);

  EXPECT_THAT(changes[0], StartsWith("CreateLayer(layers \"Init Concentration Unit1\", \"Particle "
                                     "Regeneration Unit1\", \"Porosity Unit1\", after layer "
                                     "\"Area Gen Head Bound Unit1\")"));
  EXPECT_EQ(changes[1], std::string("AddParameter(") + kGridCall +
                            "params \"Init Concentration Unit1\", \"Subgrid Boundary1\", "
                            "\"Particle Regeneration Unit1\", \"Porosity Unit1\", after param "
                            "\"Gen Head B Location Unit1\")");
  EXPECT_EQ(changes[2],
            "AddParameter(layer \"Prescribed Head Unit1\", params \"Concentration\", after param "
            "\"Prescribed Head Unit1\")");
  EXPECT_EQ(changes[3],
            "AddParameter(layer \"Wells Unit1\", params \"Concentration1\", after param "
            "\"Stress1\")");
  // Wells, two river and three head layers, two periods each; then the
  // project's recharge concentration and observation wells layers.
  ASSERT_THAT(changes, SizeIs(3 + 2 * 6 + 2));
  EXPECT_THAT(changes[15], StartsWith("CreateLayer(layers \"Recharge Concentration\", after layer "
                                      "\"Recharge\")"));
  EXPECT_THAT(changes[16], StartsWith("CreateLayer(layers \"TRAXO Observation Wells\", after "
                                      "layer \"Recharge Concentration\")"));
}

// Nine units become ten, so the number in the names grows by a digit. Old unit 9 moves first, as
// 10 is the only number nobody holds yet.
TEST_F(EditingProcedureTest, ATwoDigitUnitNumberIsReachedByInsertingAtTheTop) {
  const ProjectRecord O = host.Established(9, Defaults());
  ProjectRecord R = WithUnits(O, {Inserted, Kept, Kept, Kept, Kept, Kept, Kept, Kept, Kept, Kept});
  Apply(R, O);
  EXPECT_EQ(changes[0], "RenameLayer(layer \"Elevation Top Unit9\", \"Elevation Top Unit10\")");
  // The parameter's formula names a layer, so it has to be rewritten along with the layer's name;
  // the old text would point to a unit that is now another one.
  const auto* kx = EditingHost::FindParameter("AQUINOX FD Grid", "Kx Unit10");
  ASSERT_NE(kx, nullptr);
  EXPECT_EQ(kx->value, "Hydraulic Cond Unit10.Kx");
}

// A site's value file may switch packages and transport on for new
// projects: the new project's grid layer already has their grid
// parameters, and the first edit must create the layers those name.
TEST_F(EditingProcedureTest, TheFirstEditCreatesTheProjectLayersANewProjectCallsFor) {
  ProjectRecord R = Defaults();
  R.RCH = R.EVT = 1;
  R.Transport = 0;
  R.NPER = 2;
  // Marks the units as not yet in the host, so the removal and renumbering passes leave them
  // alone.
  for (int i = 0; i < R.NLAY; ++i) R.GeologicUnits[i].EditState = Inserted;
  host.NewProject(R);
  // O equals R, so no package appears as switched on. The project layers can only come from
  // noticing that the host lacks them.
  const ProjectRecord O = R;
  ApplyAcceptedEdit(kHost, R, O);

  for (const char* layer :
       {"Recharge", "Recharge Concentration", "Evapotranspiration", "TRAXO Observation Wells"})
    EXPECT_TRUE(EditingHost::HasLayer(layer)) << layer;
  // The closing quote in the pattern limits it to names that end in "Elevation", as both project
  // grid parameters do.
  EXPECT_THAT(host.Calls({"AddParameter"}), Each(Not(HasSubstr("Elevation\""))))
      << "the grid parameters came with the new project";
  EXPECT_NE(EditingHost::FindParameter("Recharge Concentration", "Concentration2"), nullptr);
  EXPECT_THAT(testing::FormulaProblems(), IsEmpty());

  host.ClearTrace();
  // Copied after the first edit, so it holds the marks and unit table that edit left behind.
  const ProjectRecord again = R;
  ApplyAcceptedEdit(kHost, R, again);
  EXPECT_THAT(host.Changes(), IsEmpty()) << "a second edit finds them there";
}

// The Kept mark alone does not prove that a unit's objects exist. Here the host has none of them,
// and the edit must create them rather than trust the mark.
TEST_F(EditingProcedureTest, UnitsReadBackBeforeTheirFirstEditGetTheirObjectsOnIt) {
  ProjectRecord R = Defaults();
  host.NewProject(R);
  for (int i = 0; i < R.NLAY; ++i) R.GeologicUnits[i].EditState = Kept;  // as a reopened text
  const ProjectRecord O = R;
  ApplyAcceptedEdit(kHost, R, O);

  for (const char* layer : {"Elevation Top Unit1", "Wetting Threshold Unit3"})
    EXPECT_TRUE(EditingHost::HasLayer(layer)) << layer;
  EXPECT_NE(EditingHost::FindParameter("AQUINOX FD Grid", "IBOUND Unit2"), nullptr);
  EXPECT_THAT(testing::FormulaProblems(), IsEmpty());

  // Cleared so that the calls of the first edit do not count against the second.
  host.ClearTrace();
  const ProjectRecord again = R;
  ApplyAcceptedEdit(kHost, R, again);
  EXPECT_THAT(host.Changes(), IsEmpty()) << "a second edit finds them there";
}

// No project is set up in the host, so the lookup of the grid layer fails and the edit must stop
// short of creating layers without their parameters.
TEST_F(EditingProcedureTest, WithoutTheGridLayerNoUnitObjectsAreMadeAndTheUserIsTold) {
  ProjectRecord R = Defaults();
  for (int i = 0; i < R.NLAY; ++i) R.GeologicUnits[i].EditState = Kept;  // as an open-text record
  const ProjectRecord O = R;
  ApplyAcceptedEdit(kHost, R, O);

  EXPECT_FALSE(EditingHost::HasLayer("Elevation Top Unit1"));
  EXPECT_EQ(EditingHost::Model().LayerCount(), 0u);
  EXPECT_THAT(host.Shown(), ElementsAre(HasSubstr("no layer \"AQUINOX FD Grid\"")));
  // The marks stay Kept even though nothing was made, so the later edit has to recognise the
  // missing objects by looking in the host.
  for (int i = 0; i < R.NLAY; ++i) EXPECT_EQ(R.GeologicUnits[i].EditState, Kept);

  // Now the grid layer exists. The record is the one the failed attempt left, which shows that the
  // attempt did not spoil it for a later edit.
  host.NewProject(R);
  const ProjectRecord again = R;
  ApplyAcceptedEdit(kHost, R, again);
  EXPECT_TRUE(EditingHost::HasLayer("Elevation Top Unit1")) << "made once the grid is there";
}

}  // namespace
}  // namespace qev
