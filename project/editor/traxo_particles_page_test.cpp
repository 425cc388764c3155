/*
 * Runs the particle page inside a sheet of editor pages and checks what a user would see and what
 * reaches the record. A test builds a record with Custom, queues its clicks and typed values in a
 * TestInput, and then calls Run, which plays them. Renderings, messages and failures collect in
 * the input, while the accepted values are read from the sheet's record, so these checks have to
 * follow Run.
 */
#include "project/editor/traxo_particles_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/cross_page_fixture.h"
#include "project/editor/help_text.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using testing::CrossPageSheet;
using testing::Disabled;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LineOf;

// Entry i gets layer 0.1 * (i % 5), row -0.2 and column 0.01 * (i % 50): entry 2 is 0.2, -0.2,
// 0.02 and entry 99 is 0.4, -0.2, 0.49. Custom placement is switched on when positions is above 0.
// The count is stored as given, but the loop stops at MaxTableEntries so that a larger count
// cannot write past the table.
ProjectRecord Custom(int positions) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.TransportFlag = 1;
  record.Transport = 0;
  record.TRX_NPCUST = positions > 0;
  record.TRX_NPTPND = positions;
  for (int i = 0; i < positions && i < MaxTableEntries; ++i)
    record.ParticlePositions[i] = {0.1 * (i % 5), -0.2, 0.01 * (i % 50)};
  return record;
}

TEST(CTRAXO_2, AfterConstruction) {
  CTRAXO_2 page;
  EXPECT_EQ(page.Caption(), "Particles");
  EXPECT_EQ(page.TRX_NPTPND, 0);
  EXPECT_EQ(page.TRX_NPCUST, 0);
  EXPECT_EQ(page.PNEWL, 0.0);
  EXPECT_EQ(page.TRX_CELDIS, 0.0);
}

TEST(CTRAXO_2, ActivationWalksThePositionsAndLeavesTheEmptyRowSelected) {
  CrossPageSheet s(Custom(3));
  TestInput input;
  input.Tab("Particles").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& shown = input.renderings.at(0);
  EXPECT_TRUE(Disabled(shown, "TRX_NPTPND:"));
  // The "No." column counts from 1 while rows count from 0, so row 2 shows "3". The row after the
  // last position is empty and is the place to append.
  EXPECT_THAT(shown, HasSubstr("  columns: \"No.\" \"Layer\" \"Row\" \"Column\"\n"
                               "    row 0: \"1\" \"0\" \"-0.2\" \"0\"\n"
                               "    row 1: \"2\" \"0.1\" \"-0.2\" \"0.01\"\n"
                               "    row 2: \"3\" \"0.2\" \"-0.2\" \"0.02\"\n"
                               "  > row 3: \"\""));
  // The empty row 3 is selected, yet the fields still hold 0.2 and 0.02 from row 2, the last
  // position the activation passed over.
  EXPECT_EQ(LineOf(shown, "TRX_PNEWL:"),
            "TRX_PNEWL: \"0.2\" -- \"Relative position in layer (z) "
            "direction\"");
  EXPECT_EQ(LineOf(shown, "TRX_PNEWC:"),
            "TRX_PNEWC: \"0.02\" -- \"Relative position in column "
            "(x) direction\"");
  EXPECT_FALSE(Disabled(shown, "Insert:"));
  EXPECT_TRUE(Disabled(shown, "Modify:"));
  EXPECT_EQ(s.record.TRX_NPTPND, 3);
}

TEST(CTRAXO_2, WithoutCustomPlacementTheListStaysEmpty) {
  ProjectRecord record = Custom(0);
  // A count of 4 without custom placement must stay editable and must not bring up list rows.
  record.TRX_NPTPND = 4;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Particles").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& shown = input.renderings.at(0);
  EXPECT_FALSE(Disabled(shown, "TRX_NPTPND:"));
  for (const char* field : {"TRX_PNEWL:", "TRX_PNEWR:", "TRX_PNEWC:", "Insert:", "Delete:"})
    EXPECT_TRUE(Disabled(shown, field)) << field;
  EXPECT_THAT(shown, ::testing::Not(HasSubstr("row 0:")));
}

// With A = (0.5, -0.5, 0) and B = (0.25, -0.5, 0), the inserts give A first and then B, A. Row 1
// is therefore A, whose column becomes 0.125, and deleting row 0 removes B. Two inserts less one
// delete leave a count of 1, so ticking the box itself adds nothing to the count.
TEST(CTRAXO_2, InsertWithNoRowSelectedGoesFirstAndButtonsEditTheTable) {
  CrossPageSheet s(Custom(0));
  TestInput input;
  input.Tab("Particles").Click("TRX_NPCUST");  // places into an empty table
  input.Set("TRX_PNEWL", "0.5").Set("TRX_PNEWR", "-0.5").Set("TRX_PNEWC", "0").Click("Insert");
  input.Set("TRX_PNEWL", "0.25").Click("Insert");  // the new row 0 is selected
  input.Row(1).Set("TRX_PNEWC", "0.125").Click("Modify");
  input.Row(0).Click("Delete").Show().Ok();
  ASSERT_TRUE(s.Run());
  EXPECT_THAT(input.failures, ::testing::IsEmpty());
  EXPECT_EQ(LineOf(input.renderings.at(0), "TRX_NPTPND:"),
            "TRX_NPTPND: \"1\" -- \"Initial number of particles per node:\" [disabled]");
  EXPECT_EQ(s.record.TRX_NPCUST, 1);
  ASSERT_EQ(s.record.TRX_NPTPND, 1);
  // The layer field last held 0.25 from B; 0.5 here shows that selecting row 1 loaded A's values
  // into the fields before Modify wrote them back.
  EXPECT_EQ(s.record.ParticlePositions[0].TRX_PNEWL, 0.5);
  EXPECT_EQ(s.record.ParticlePositions[0].TRX_PNEWR, -0.5);
  EXPECT_EQ(s.record.ParticlePositions[0].TRX_PNEWC, 0.125);
}

TEST(CTRAXO_2, PositionOutsideHalfACellKeepsThePageCurrent) {
  CrossPageSheet s(Custom(1));
  TestInput input;
  // 0.6 is above the limit of 0.5, so the change to the "Time" tab is refused and the rendering
  // still shows this page.
  input.Tab("Particles").Set("TRX_PNEWR", "0.6").Tab("Time").Show().Cancel();
  EXPECT_FALSE(s.Run());
  EXPECT_THAT(input.messages, ElementsAre("Please enter a number between -0.5 and 0.5."));
  EXPECT_THAT(input.renderings.at(0), HasSubstr("[Particles]"));
}

TEST(CTRAXO_2, CustomPlacementShiftsTheSelectedRowWithoutRaisingTheCount) {
  ProjectRecord record = Custom(3);
  record.TRX_NPCUST = 0;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Particles").Click("TRX_NPCUST").Ok();
  ASSERT_TRUE(s.Run());
  EXPECT_EQ(s.record.TRX_NPTPND, 3);
  // The position fields, disabled until now, still hold zeros.
  EXPECT_EQ(s.record.ParticlePositions[0].TRX_PNEWR, 0.0);
  // The old entries 0 and 1 have moved to 1 and 2, bringing layers 0.0 and 0.1 with them. The old
  // entry 2, with layer 0.2, is no longer among the three counted positions.
  EXPECT_EQ(s.record.ParticlePositions[1].TRX_PNEWR, -0.2);
  EXPECT_EQ(s.record.ParticlePositions[1].TRX_PNEWL, 0.0);
  EXPECT_EQ(s.record.ParticlePositions[2].TRX_PNEWL, 0.1);
}

// NPTPND takes any integer: a typed 500 never reaches past the 100 positions.
TEST(CTRAXO_2, AFullTableRefusesMoreAndDropsNothing) {
  ProjectRecord record = Custom(100);
  record.TRX_NPCUST = 0;
  record.TRX_CNC_OPT = 3;  // the field after the table
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Particles").Set("TRX_NPTPND", "500").Click("TRX_NPCUST");
  input.Click("Insert").Show().Ok();
  ASSERT_TRUE(s.Run());
  // One message comes from ticking the box, which would place a position, and the other from
  // Insert.
  ASSERT_EQ(input.messages.size(), 2u);
  EXPECT_THAT(input.messages[0], HasSubstr("100 positions"));
  EXPECT_EQ(input.messages[1], input.messages[0]);
  EXPECT_THAT(input.renderings.at(0), HasSubstr("  > row 0: \"1\" \"0\" \"-0.2\" \"0\"\n"));
  // Although the count says 500, the list ends after row 99 with a single empty row.
  EXPECT_THAT(input.renderings.at(0), HasSubstr("    row 99: \"100\" \"0.4\" \"-0.2\" \"0.49\"\n"
                                                "    row 100: \"\" \"\" \"\" \"\"\n"
                                                "text \"(PNEWL)\""));
  EXPECT_EQ(s.record.TRX_NPTPND, 500);  // cut to the table by the editing procedure
  // The last entry is the one a shift in a full table would push out, so its 0.49 shows that
  // nothing moved.
  EXPECT_EQ(s.record.ParticlePositions[99].TRX_PNEWC, 0.49);
  EXPECT_EQ(s.record.ParticlePositions[0].TRX_PNEWL, 0.0);
  // A write beyond the last position could land in this field, so it must still hold 3.
  EXPECT_EQ(s.record.TRX_CNC_OPT, 3);
}

TEST(CTRAXO_2, HelpButtonsShowTheirTextsWordForWord) {
  CrossPageSheet s(Custom(0));
  TestInput input;
  input.Tab("Particles").Show().Click("Help CELDIS").Click("Help FZERO").Click("Help NPTPND");
  input.Show().Ok();
  ASSERT_TRUE(s.Run());
  // The host shows alerts given its own handle only: all three came through the sheet's.
  ASSERT_EQ(s.host.Alerts().size(), 3u);
  EXPECT_THAT(s.host.Alerts()[0], ::testing::StartsWith("Value of CELDIS should be less "
                                                        "than or equal to 1.0.  CELDIS"));
  EXPECT_THAT(s.host.Alerts()[1], ::testing::EndsWith("the normal sequence of "
                                                      "calculations is resumed."));
  EXPECT_THAT(s.host.Alerts()[2],
              HasSubstr("For three-dimensional problems, NPTPND can equal 1, 8, or 27.  If the "
                        "custom particle placement option is enabled, then NPTPND can be any "
                        "value.  See the TRAXO model documentation for more information."));
  // Showing the help texts leaves the page as it was.
  EXPECT_EQ(input.renderings.at(0), input.renderings.at(1));
}

}  // namespace
}  // namespace qev
