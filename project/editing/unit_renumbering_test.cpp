// RenumberUnit against the real host library: which objects take the new
// number, in which order, and which formulas are rewritten.
#include "project/editing/unit_renumbering.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editing/editing_procedure.h"
#include "project/editing/editing_test_host.h"

namespace qev {
namespace {

using ::testing::Each;
using testing::EditingHost;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::kHost;
using ::testing::Not;

class RenumberUnitTest : public ::testing::Test {
 protected:
  // Sets up a host whose units all exist and whose trace is empty, so the calls counted in a test
  // are those of RenumberUnit alone. The returned record can serve as both R and O when the edit
  // switches nothing.
  ProjectRecord Project(int units, ProjectRecord record = ProjectRecord(BuiltInDefaultsOnly{})) {
    return host.Established(units, record);
  }

  EditingHost host;
};

// Positions 1 and 2 stand for numbers 2 and 3, so the second of two units moves to the free number
// 3.
TEST_F(RenumberUnitTest, MovesTheMainObjectsAndRewritesTheirFormulas) {
  const ProjectRecord R = Project(2);
  RenumberUnit(1, 2, kHost, R, R);

  // ElementsAre fixes both the order and the full set: nine layers of the main part and nothing
  // from packages that are off.
  EXPECT_THAT(
      host.Calls({"RenameLayer"}),
      ElementsAre("RenameLayer(layer \"Elevation Top Unit2\", \"Elevation Top Unit3\")",
                  "RenameLayer(layer \"Elevation Bottom Unit2\", \"Elevation Bottom Unit3\")",
                  "RenameLayer(layer \"Added Inactive Area Unit2\", \"Added Inactive Area "
                  "Unit3\")",
                  "RenameLayer(layer \"Prescribed Head Unit2\", \"Prescribed Head Unit3\")",
                  "RenameLayer(layer \"Initial Head Unit2\", \"Initial Head Unit3\")",
                  "RenameLayer(layer \"Hydraulic Cond Unit2\", \"Hydraulic Cond Unit3\")",
                  "RenameLayer(layer \"Specific Yield Unit2\", \"Specific Yield Unit3\")",
                  "RenameLayer(layer \"Specific Storage Unit2\", \"Specific Storage Unit3\")",
                  "RenameLayer(layer \"Wetting Threshold Unit2\", \"Wetting Threshold "
                  "Unit3\")"));
  const char* const grid = "RenameParameter(layer \"AQUINOX FD Grid\", ";
  EXPECT_THAT(
      host.Calls({"RenameParameter"}),
      ElementsAre(std::string(grid) + "param \"IBOUND Unit2\", \"IBOUND Unit3\")",
                  std::string(grid) + "param \"Elev Top Unit2\", \"Elev Top Unit3\")",
                  std::string(grid) + "param \"Elev Bot Unit2\", \"Elev Bot Unit3\")",
                  std::string(grid) + "param \"Thickness Unit2\", \"Thickness Unit3\")",
                  std::string(grid) + "param \"Initial Head Unit2\", \"Initial Head Unit3\")",
                  std::string(grid) + "param \"Kx Unit2\", \"Kx Unit3\")",
                  std::string(grid) + "param \"Kz Unit2\", \"Kz Unit3\")",
                  std::string(grid) + "param \"Sp_Yield Unit2\", \"Sp_Yield Unit3\")",
                  std::string(grid) + "param \"Sp_Storage Unit2\", \"Sp_Storage Unit3\")",
                  std::string(grid) + "param \"Wetting Unit2\", \"Wetting Unit3\")"));
  // One rewrite for each of the ten renamed parameters, as every main grid parameter has a
  // formula.
  EXPECT_EQ(host.Calls({"SetParameterFormula"}).size(), 10u);
  // Looked up under its new name. The formula names two layers of the unit, and both must carry
  // the 3.
  const auto* ibound = EditingHost::FindParameter("AQUINOX FD Grid", "IBOUND Unit3");
  ASSERT_NE(ibound, nullptr);
  EXPECT_EQ(ibound->value,
            "If((CountObjectsInBlock(Prescribed Head Unit3,0,1,2,3)>0),-1, 1)*BlockIsActive()*"
            "Added Inactive Area Unit3");
  // This formula names the unit four times, once through another grid parameter, IBOUND. It shows
  // that the number is filled in at every place, not just the first.
  const auto* head = EditingHost::FindParameter("AQUINOX FD Grid", "Initial Head Unit3");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->value,
            "If(((CountObjectsInBlock(Prescribed Head Unit3,0,1,2,3))>0),Interpolate(Prescribed "
            "Head Unit3),Initial Head Unit3)*Abs(AQUINOX FD Grid.IBOUND Unit3)");
  // The information layers keep their own parameter's name.
  EXPECT_NE(EditingHost::FindParameter("Elevation Top Unit3", "Elevation Top Unit2"), nullptr);
  // With layers and parameters renamed, a formula still using an old name would refer to something
  // that is gone.
  EXPECT_THAT(testing::FormulaProblems(), IsEmpty());
}

// A package switched in this edit has no objects under the old number, or
// gets them under the new one later: neither is touched.
TEST_F(RenumberUnitTest, LeavesAPackageSwitchedInTheSameEditAlone) {
  // The first round switches the river package off in the edit, the second switches it on. Either
  // way it is on in only one of the two records.
  for (const bool onBefore : {true, false}) {
    ProjectRecord O(BuiltInDefaultsOnly{});
    O.RIV = onBefore ? 1 : 0;
    // The host is built from O, so river objects exist beforehand only in the round where the
    // package was on.
    O = Project(2, O);
    ProjectRecord R = O;
    R.RIV = onBefore ? 0 : 1;
    RenumberUnit(1, 2, kHost, R, O);
    EXPECT_THAT(host.Changes(), Each(Not(HasSubstr("River")))) << "on before: " << onBefore;
    // The nine main layers still move. Without this count the check above would also pass on an
    // empty trace, since Each accepts an empty list.
    EXPECT_EQ(host.Calls({"RenameLayer"}).size(), 9u);
  }
}

// Four packages are on in both records, so their layers must follow the main ones in part order,
// with the area river layer ahead of the line one.
TEST_F(RenumberUnitTest, RenamesRiversAreaFirstAndEveryPackageOnInBoth) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.WEL = record.RIV = record.DRN = record.GHB = 1;
  const ProjectRecord R = Project(2, record);
  RenumberUnit(1, 2, kHost, R, R);
  const auto layers = host.Calls({"RenameLayer"});
  // Nine main layers, one for wells, two for rivers, two for drains and three for general heads:
  // 17 in all.
  ASSERT_EQ(layers.size(), 9u + 1 + 2 + 2 + 3);
  // The first nine entries are the main layers, checked in the first test, so the comparison
  // starts behind them.
  EXPECT_THAT(
      std::vector<std::string>(layers.begin() + 9, layers.end()),
      ElementsAre(HasSubstr("\"Wells Unit3\""), HasSubstr("\"Area River Unit3\""),
                  HasSubstr("\"Line River Unit3\""), HasSubstr("\"Line Drain Unit3\""),
                  HasSubstr("\"Area Drain Unit3\""), HasSubstr("\"Point Gen Head Bound Unit3\""),
                  HasSubstr("\"Line Gen Head Bound Unit3\""),
                  HasSubstr("\"Area Gen Head Bound Unit3\"")));
  // The formula names the line layer once and the area layer twice, and all three places must take
  // the new number.
  const auto* river = EditingHost::FindParameter("AQUINOX FD Grid", "River Location Unit3");
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->value,
            "If(CountObjectsInBlock(Line River Unit3.Conductance,1)>0|CountObjectsInBlock(Area "
            "River Unit3.Conductance,2)>0|Area River Unit3.Conductance!=$N/A, 1, 0)");
}

TEST_F(RenumberUnitTest, SubgridBoundaryTakesTheNewNumberAndKeepsItsFormula) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  // Zero means transport is on here: the counts below include its layers and grid parameters.
  record.Transport = 0;
  const ProjectRecord R = Project(2, record);
  // Copied as a string before the renumbering, to compare with the parameter's value afterwards.
  const std::string formula =
      EditingHost::FindParameter("AQUINOX FD Grid", "Subgrid Boundary2")->value;
  RenumberUnit(1, 2, kHost, R, R);

  const auto renamed = host.Calls({"RenameParameter"});
  // Ten main parameters and four of transport. The last four are compared by name below, with the
  // subgrid boundary at the end.
  ASSERT_EQ(renamed.size(), 14u);
  EXPECT_THAT(std::vector<std::string>(renamed.end() - 4, renamed.end()),
              ElementsAre(HasSubstr("\"Init Concentration Unit3\""),
                          HasSubstr("\"Particle Regeneration Unit3\""),
                          HasSubstr("\"Porosity Unit3\""), HasSubstr("\"Subgrid Boundary3\"")));
  const auto formulas = host.Calls({"SetParameterFormula"});
  // One fewer than the 14 renamed parameters, because the subgrid boundary gets a new name but no
  // new formula.
  EXPECT_EQ(formulas.size(), 13u);
  EXPECT_THAT(formulas, Each(Not(HasSubstr("Subgrid"))));
  const auto* subgrid = EditingHost::FindParameter("AQUINOX FD Grid", "Subgrid Boundary3");
  ASSERT_NE(subgrid, nullptr);
  EXPECT_EQ(subgrid->value, formula);
  // The nine main layers and three that belong to transport.
  EXPECT_EQ(host.Calls({"RenameLayer"}).size(), 12u);
}

// Going from 9 to 10 makes the name one character longer, and "Unit1" is then the beginning of
// "Unit10". Both must stay distinct in names and formulas.
TEST_F(RenumberUnitTest, ATwoDigitNumberNamesItsOwnLayers) {
  const ProjectRecord R = Project(9);
  RenumberUnit(8, 9, kHost, R, R);
  const auto* kx = EditingHost::FindParameter("AQUINOX FD Grid", "Kx Unit10");
  ASSERT_NE(kx, nullptr);
  EXPECT_EQ(kx->value, "Hydraulic Cond Unit10.Kx");
  // Unit 1 must be untouched, although its name is a prefix of the renamed one.
  const auto* first = EditingHost::FindParameter("AQUINOX FD Grid", "Kx Unit1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, "Hydraulic Cond Unit1.Kx");
  // The layer was renamed rather than copied, so nothing remains under the old number.
  EXPECT_FALSE(EditingHost::HasLayer("Hydraulic Cond Unit9"));
  EXPECT_TRUE(EditingHost::HasLayer("Hydraulic Cond Unit10"));
  EXPECT_THAT(testing::FormulaProblems(), IsEmpty());
}

}  // namespace
}  // namespace qev
