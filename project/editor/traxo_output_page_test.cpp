/*
 * Drives the tab inside a sheet of pages with scripted input and checks the rendered text, the
 * host calls and the record. A typical test builds a record with Transport, queues its steps in a
 * TestInput and then calls Run, so the checks come after the whole script has played. Each Show
 * adds one entry to renderings, in order. The cases cover extra rows, blank columns, changes to
 * the unit range and the enabling of the output rows.
 */
#include "project/editor/traxo_output_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/cross_page_fixture.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using testing::CrossPageSheet;
using testing::Disabled;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LineOf;

// Spelled out here, so the tests notice a change of the caption in the header.
constexpr char kTab[] = "TRAXO Output + Dispersivities";

// `units` geologic units, a 10 x 10 grid and three transport units.
ProjectRecord Transport(int units, int first, int last) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.TransportFlag = 1;
  record.Transport = 0;
  record.NLAY = units;
  for (int i = 0; i < units; ++i) record.GeologicUnits[i] = {"Unit", 1, 0, 0, 1.0, 1, Kept};
  record.TRX_ISLAY1 = first;
  record.TRX_ISLAY2 = last;
  // Stays 3 whatever range is passed, so a wider range makes the page add units on activation.
  record.TRX_NSLAY = 3;
  // ALONG runs 10, 11, 12 and so tells the units apart; the boundary value 7 differs from the 1.5
  // and 2.5 of the extra rows.
  for (int i = 0; i < 3; ++i) record.TransportUnits[i] = {10.0 + i, 1.0, 0.5, 2.0, 7.0};
  record.TRX_CINFLBefore = 1.5;
  record.TRX_CINFLAfter = 2.5;
  return record;
}

TEST(CTRAXO_3, AfterConstruction) {
  CTRAXO_3 page;
  EXPECT_EQ(page.Caption(), "TRAXO Output + Dispersivities");
  EXPECT_EQ(page.TRX_NSLAY, 0);
  // No list entry is chosen until a record is loaded.
  EXPECT_EQ(page.TRX_CNC_OPT, -1);
  EXPECT_EQ(page.TRX_NPNTDL, -1);
  EXPECT_EQ(page.TRX_NPNTPLN, 0);
  EXPECT_FALSE(page.AboveRow || page.BelowRow || page.PartialSubgrid || page.NoDispersion);
}

TEST(CTRAXO_3, FiveUnitsWithASubgridOfUnitsTwoToFour) {
  // Units 2 to 4 of 5 give six rows: 0 above, 1 to 3 units, 4 below, and 5 the empty one.
  CrossPageSheet s(Transport(5, 2, 4));
  s.SetGrid(10, 10);
  TestInput input;
  input.Tab(kTab).Show();
  input.Row(4).Show();                                      // the below row
  input.Row(5).Set("TRX_CINFL", "9").Click("Modify").Ok();  // the empty row stands for it too
  ASSERT_TRUE(s.Run());
  // A single activation reads the grid once; selecting rows and modifying must not ask the host
  // again.
  EXPECT_THAT(s.host.Calls({"FindLayer", "EvaluateExpression"}),
              ElementsAre("FindLayer(\"AQUINOX FD Grid\") -> layer \"AQUINOX FD Grid\"",
                          "EvaluateExpression(\"NumRows()\") -> 10",
                          "EvaluateExpression(\"NumColumns()\") -> 10"));
  const std::string& shown = input.renderings.at(0);
  // Boundary rows carry only the last column. The units' own value 7 is blank because the subgrid
  // covers the 10 x 10 grid in plan.
  EXPECT_THAT(shown, HasSubstr("  columns: \"No.\" \"ALONG\" \"ATRANH\" \"ATRANV\" "
                               "\"Retardation\" \"C`\"\n"
                               "  > row 0: \"1\" \"\" \"\" \"\" \"\" \"1.5\"\n"
                               "    row 1: \"2\" \"10\" \"1\" \"0.5\" \"2\" \"\"\n"
                               "    row 2: \"3\" \"11\" \"1\" \"0.5\" \"2\" \"\"\n"
                               "    row 3: \"4\" \"12\" \"1\" \"0.5\" \"2\" \"\"\n"
                               "    row 4: \"5\" \"\" \"\" \"\" \"\" \"2.5\"\n"));
  EXPECT_EQ(LineOf(shown, "TRX_NSLAY:"),
            "TRX_NSLAY: \"3\" [read-only] -- \"Number of Geologic Units for transport :\"");
  // Row 0 is selected on opening, so the field holds the value from above.
  EXPECT_EQ(LineOf(shown, "TRX_CINFL:"), "TRX_CINFL: \"1.5\" -- \"C` boundary:\"");
  for (const char* field : {"TRX_ALONG:", "TRX_ATRANH:", "TRX_ATRANV:", "TRX_RF:"})
    EXPECT_TRUE(Disabled(shown, field)) << field;
  EXPECT_EQ(LineOf(input.renderings.at(1), "TRX_CINFL:"), "TRX_CINFL: \"2.5\" -- \"C` boundary:\"");
  // The 9 typed on the empty row lands in the value below, while the one above and the unit count
  // are untouched.
  EXPECT_EQ(s.record.TRX_CINFLAfter, 9.0);
  EXPECT_EQ(s.record.TRX_CINFLBefore, 1.5);
  EXPECT_EQ(s.record.TRX_NSLAY, 3);
}

TEST(CTRAXO_3, WholeUnitsOverTheWholeGridHaveNoBoundaryValues) {
  // A last unit of -1 reaches unit 3, so no unit lies above or below and row 3 is the empty row.
  CrossPageSheet s(Transport(3, 1, -1));
  s.SetGrid(10, 10);
  TestInput input;
  input.Tab(kTab).Show().Row(2).Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& shown = input.renderings.at(0);
  EXPECT_THAT(shown, HasSubstr("  > row 0: \"1\" \"10\" \"1\" \"0.5\" \"2\" \"\"\n"
                               "    row 1: \"2\" \"11\" \"1\" \"0.5\" \"2\" \"\"\n"
                               "    row 2: \"3\" \"12\" \"1\" \"0.5\" \"2\" \"\"\n"
                               "    row 3: \"\" \"\" \"\" \"\" \"\" \"\"\n"));
  // Unit rows over the full plan have no boundary value to edit, while Modify stays usable for the
  // other four values.
  EXPECT_TRUE(Disabled(shown, "TRX_CINFL:"));
  EXPECT_FALSE(Disabled(shown, "TRX_ALONG:"));
  EXPECT_TRUE(Disabled(input.renderings.at(1), "TRX_CINFL:"));
  EXPECT_FALSE(Disabled(input.renderings.at(1), "Modify:"));
}

TEST(CTRAXO_3, APartialSubgridInPlanShowsEachUnitsBoundaryValue) {
  // Each case shortens one side only: the first row moved to 2, then the last column ending at 9
  // of 10.
  const struct { int row1, col2; } cases[] = {{2, -1}, {1, 9}};
  for (const auto& c : cases) {
    ProjectRecord record = Transport(3, 1, -1);
    record.TRX_ISROW1 = c.row1;
    record.TRX_ISCOL2 = c.col2;
    CrossPageSheet s(record);
    s.SetGrid(10, 10);
    TestInput input;
    input.Tab(kTab).Show().Ok();
    ASSERT_TRUE(s.Run());
    // The stored 7 now appears, where the whole-grid test has a blank cell.
    EXPECT_THAT(input.renderings.at(0), HasSubstr("  > row 0: \"1\" \"10\" \"1\" \"0.5\" \"2\" "
                                                  "\"7\"\n"));
    EXPECT_FALSE(Disabled(input.renderings.at(0), "TRX_CINFL:")) << c.row1 << c.col2;
  }
}

TEST(CTRAXO_3, WithoutAGridLayerTheGridCountsAreZero) {
  ProjectRecord record = Transport(3, 1, -1);
  CrossPageSheet s(record);
  // SetGrid is left out, so the layer lookup finds nothing and no expression is evaluated.
  TestInput input;
  input.Tab(kTab).Show().Ok();
  ASSERT_TRUE(s.Run());
  EXPECT_THAT(s.Evaluations(), ::testing::IsEmpty());
  EXPECT_FALSE(s.output.PartialSubgrid);  // -1 stands for row and column 0
  EXPECT_TRUE(Disabled(input.renderings.at(0), "TRX_CINFL:"));
}

TEST(CTRAXO_3, NoDispersionEmptiesTheDispersivities) {
  ProjectRecord record = Transport(3, 1, -1);
  CrossPageSheet s(record);
  TestInput input;
  // The box is clicked on the other page; coming back to this tab activates it, which is when the
  // flag is read.
  input.Tab("Transport Subgrid").Click("TRX_NODISP").Tab(kTab).Show();
  input.Set("TRX_RF", "4").Click("Modify").Ok();
  ASSERT_TRUE(s.Run());
  const std::string& shown = input.renderings.at(0);
  EXPECT_THAT(shown, HasSubstr("  > row 0: \"1\" \"\" \"\" \"\" \"2\" \"\"\n"));
  for (const char* field : {"TRX_ALONG:", "TRX_ATRANH:", "TRX_ATRANV:"})
    EXPECT_TRUE(Disabled(shown, field)) << field;
  EXPECT_FALSE(Disabled(shown, "TRX_RF:"));
  EXPECT_EQ(s.record.TransportUnits[0].TRX_RF, 4.0);
  // The disabled field still held 10 when Modify wrote the whole unit, so the hidden dispersivity
  // survives the change of retardation.
  EXPECT_EQ(s.record.TransportUnits[0].TRX_ALONG, 10.0);
}

TEST(CTRAXO_3, RaisingTheLastUnitAddsFreshUnitsEachTime) {
  CrossPageSheet s(Transport(5, 1, 3));
  s.SetGrid(10, 10);
  TestInput input;
  // The count rises from 3 to 5, which fills entries 3 and 4 with fresh units.
  input.Tab("Transport Subgrid").Set("TRX_ISLAY2", "5").Tab(kTab).Show();
  // Row 3 is the fourth unit, one of the two just added; its edits are meant to be lost below.
  input.Row(3).Set("TRX_RF", "6").Set("TRX_ALONG", "3").Click("Modify");
  // Lowering the last unit cuts the count back to 3, and raising it again refills entries 3 and 4.
  input.Tab("Transport Subgrid").Set("TRX_ISLAY2", "3").Tab(kTab);
  input.Tab("Transport Subgrid").Set("TRX_ISLAY2", "5").Tab(kTab).Show().Ok();
  ASSERT_TRUE(s.Run());
  const char* const fresh =
      "    row 3: \"4\" \"0\" \"0\" \"0\" \"1\" \"\"\n"
      "    row 4: \"5\" \"0\" \"0\" \"0\" \"1\" \"\"\n";
  EXPECT_THAT(input.renderings.at(0), HasSubstr(fresh));
  EXPECT_THAT(input.renderings.at(1), HasSubstr(fresh));
  EXPECT_EQ(LineOf(input.renderings.at(1), "TRX_NSLAY:").substr(0, 15), "TRX_NSLAY: \"5\" ");
  ASSERT_EQ(s.record.TRX_NSLAY, 5);
  EXPECT_EQ(s.record.TransportUnits[3].TRX_RF, 1.0);
  EXPECT_EQ(s.record.TransportUnits[4].TRX_ALONG, 0.0);
  // The third unit was inside the range throughout and keeps its loaded retardation.
  EXPECT_EQ(s.record.TransportUnits[2].TRX_RF, 2.0);
}

// A subgrid given beyond the units, or from unit 0, stays inside the table.
TEST(CTRAXO_3, UnitCountIsClampedToTheGeologyAndTheTable) {
  const struct {
    const char* first;
    // In turn: a last unit past the geology, a first unit of 0 giving 3 - 0 + 1 = 4 units, and
    // both at once. Each has to end at the 3 geologic units.
    const char* last;
  } cases[] = {{"1", "500"}, {"0", "-1"}, {"0", "2000000000"}};
  for (const auto& c : cases) {
    CrossPageSheet s(Transport(3, 1, -1));
    TestInput input;
    input.Tab("Transport Subgrid").Set("TRX_ISLAY1", c.first).Set("TRX_ISLAY2", c.last);
    input.Tab(kTab).Show().Ok();
    ASSERT_TRUE(s.Run());
    EXPECT_EQ(s.record.TRX_NSLAY, 3) << c.first << " " << c.last;
    // A first unit of 0 or 1 has nothing above it, and a last unit of 3 or more leaves nothing
    // below.
    EXPECT_FALSE(s.output.AboveRow);
    EXPECT_FALSE(s.output.BelowRow);
    EXPECT_EQ(s.record.TransportUnits[0].TRX_ALONG, 10.0);
  }
}

TEST(CTRAXO_3, OutputRowsFollowTheirLists) {
  ProjectRecord record = Transport(3, 1, -1);
  record.TRX_PRT_OPT = 0;
  // The time choice is already "Every Nth" while the file form is "None", so both particle fields
  // start disabled and choosing ASCII alone enables them.
  record.TRX_NPNTPL = 3;
  record.TRX_NPNTVL = 0;
  record.TRX_NPNTDL = 3;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab(kTab).Show();
  // No tab change follows these choices; the second rendering shows that they take effect at once.
  input.Choose("TRX_NPNTVL", "Every Nth flow time step (2)");
  input.Choose("TRX_NPNTDL", "None (2)").Choose("TRX_PRT_OPT", "ASCII").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& first = input.renderings.at(0);
  EXPECT_TRUE(Disabled(first, "TRX_NPNTPL:"));
  EXPECT_TRUE(Disabled(first, "TRX_NPNTPLN:"));
  EXPECT_TRUE(Disabled(first, "TRX_NPNTVLN:"));
  EXPECT_FALSE(Disabled(first, "TRX_NPNTDLN:"));
  EXPECT_TRUE(Disabled(first, "TRX_NPNTCLN:"));
  const std::string& after = input.renderings.at(1);
  EXPECT_FALSE(Disabled(after, "TRX_NPNTPL:"));
  EXPECT_FALSE(Disabled(after, "TRX_NPNTPLN:"));
  EXPECT_FALSE(Disabled(after, "TRX_NPNTVLN:"));
  EXPECT_TRUE(Disabled(after, "TRX_NPNTDLN:"));
  EXPECT_THAT(first, HasSubstr("TRX_CNC_OPT: \"ASCII\" #1 -- \"Concentration:\"\n"
                               "  entries: #0 \"None\" #1 \"ASCII\" #2 \"BINARY\" #3 \"Both\"\n"
                               "TRX_NPNTCL: \"End of every stress period (0)\" #0\n"));
  EXPECT_EQ(s.record.TRX_PRT_OPT, 1);
  EXPECT_EQ(s.record.TRX_NPNTVL, 2);
  EXPECT_EQ(s.record.TRX_NPNTDL, 2);
}

}  // namespace
}  // namespace qev
