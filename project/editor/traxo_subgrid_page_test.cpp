/*
 * Runs the transport subgrid page in the full sheet with scripted input and checks the enabling of
 * the recharge choice, the field limits and the stored list positions. WithTransport supplies the
 * starting record, the script is queued before Run, and renderings and record are examined
 * afterwards. Moving to the "Stresses/Solvers" tab and back is what lets a change of RCH reach the
 * page.
 */
#include "project/editor/traxo_subgrid_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/cross_page_fixture.h"
#include "project/editor/help_text.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using testing::CrossPageSheet;
using testing::Disabled;
using ::testing::HasSubstr;
using testing::LineOf;

ProjectRecord WithTransport() {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.TransportFlag = 1;
  record.Transport = 0;
  return record;
}

TEST(CTRAXO_1, AfterConstruction) {
  CTRAXO_1 page;
  EXPECT_EQ(page.Caption(), "Transport Subgrid");
  // The three lists start at -1, which is no item, while the number fields start at 0.
  EXPECT_EQ(page.TRX_INCRCH, -1);
  EXPECT_EQ(page.TRX_INTRPL, -1);
  EXPECT_EQ(page.TRX_IOBSFL, -1);
  EXPECT_EQ(page.TRX_ISLAY2, 0);
  EXPECT_EQ(page.TRX_NODISP, 0);
  EXPECT_EQ(page.TRX_CNOFLO, 0.0);
}

TEST(CTRAXO_1, RechargeChoiceFollowsRchOnEveryShowing) {
  ProjectRecord record = WithTransport();
  // Position 1 is the second item, shown below as "Reuse (-1)" #1.
  record.TRX_INCRCH = 1;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Transport Subgrid").Show();
  // RCH starts off, so this click turns it on and the later one turns it off again; the three
  // renderings show off, on, off.
  input.Tab("Stresses/Solvers").Click("RCH").Tab("Transport Subgrid").Show();
  input.Choose("TRX_INCRCH", "Read new (0)");
  input.Tab("Stresses/Solvers").Click("RCH").Tab("Transport Subgrid").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& off = input.renderings.at(0);
  EXPECT_EQ(LineOf(off, "TRX_INCRCH:"),
            "TRX_INCRCH: \"Reuse (-1)\" #1 -- \"Read or reuse recharge concentration:\" "
            "[disabled]");
  EXPECT_TRUE(Disabled(off, "Help INCRCH:"));
  EXPECT_FALSE(Disabled(input.renderings.at(1), "TRX_INCRCH:"));
  EXPECT_FALSE(Disabled(input.renderings.at(1), "Help INCRCH:"));
  EXPECT_TRUE(Disabled(input.renderings.at(2), "TRX_INCRCH:"));
  EXPECT_EQ(s.record.TRX_INCRCH, 0);  // chosen while RCH was on, stored while disabled
}

TEST(CTRAXO_1, SubgridFieldsAndListPositions) {
  CrossPageSheet s(WithTransport());
  TestInput input;
  // The first unit takes digits only, so its "-1" is refused and the field keeps 1. The last unit
  // accepts the same text.
  input.Tab("Transport Subgrid").Set("TRX_ISLAY1", "-1").Set("TRX_ISLAY2", "-1");
  input.Set("TRX_ISROW1", "2").Set("TRX_ISROW2", "9").Set("TRX_ISCOL2", "-1");
  input.Choose("TRX_INTRPL", "Bilinear interpolation (2)").Click("TRX_NODISP");
  input.Set("TRX_DECAY", "0.25").Show().Ok();
  ASSERT_TRUE(s.Run());
  // Exactly one failure is expected, which also shows that -1 went into ISLAY2 and ISCOL2 without
  // complaint.
  EXPECT_THAT(input.failures, ::testing::ElementsAre(HasSubstr("digits only")));
  EXPECT_THAT(input.renderings.at(0),
              HasSubstr("group \"TRAXO\"\n"
                        "text \"(ISLAY1)\"\n"
                        "TRX_ISLAY1: \"1\" -- \"No. of first Geologic Unit (GU) for transport:\"\n"
                        "text \"(ISLAY2) [-1 = last GU]\"\n"
                        "TRX_ISLAY2: \"-1\" -- \"No. of last Geologic Unit for transport:\"\n"));
  EXPECT_EQ(s.record.TRX_ISLAY1, 1);
  EXPECT_EQ(s.record.TRX_ISROW1, 2);
  EXPECT_EQ(s.record.TRX_ISROW2, 9);
  EXPECT_EQ(s.record.TRX_ISCOL2, -1);
  // The stored value is the list position, 1, although the item's text says (2).
  EXPECT_EQ(s.record.TRX_INTRPL, 1);
  EXPECT_EQ(s.record.TRX_NODISP, 1);
  EXPECT_EQ(s.record.TRX_DECAY, 0.25);
}

TEST(CTRAXO_1, HelpShowsItsTextThroughTheSheetsHost) {
  ProjectRecord record = WithTransport();
  // The help button is disabled while RCH is off, so the package has to be on for the click to
  // work.
  record.RCH = 1;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Transport Subgrid").Show().Click("Help INCRCH").Show().Ok();
  ASSERT_TRUE(s.Run());
  // The host shows alerts given its own handle only.
  ASSERT_EQ(s.host.Alerts().size(), 1u);
  EXPECT_EQ(s.host.Alerts()[0],
            "If the 'Reuse' option is selected, values for source concentrations in recharge "
            "fluid will be read for the first stress period, and those values will be used for "
            "all subsequent stress periods.");
  // Equal renderings before and after show that the help changes nothing on the page.
  EXPECT_EQ(input.renderings.at(0), input.renderings.at(1));
}

}  // namespace
}  // namespace qev
