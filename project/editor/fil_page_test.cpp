#include "project/editor/fil_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/cross_page_fixture.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using testing::CrossPageSheet;
using testing::Disabled;
using ::testing::HasSubstr;

TEST(CFILPage, AfterConstruction) {
  CFILPage page;
  EXPECT_EQ(page.Caption(), "Output Files");
  EXPECT_EQ(page.FileName, "");
  for (std::int32_t flag : {page.IDRNCB, page.IEVTCB, page.IGHBCB, page.IRCHCB, page.IRIVCB,
                            page.IWELCB, page.IBCFCB, page.CBFILE, page.COMPACTBUD})
    EXPECT_EQ(flag, 0);
  EXPECT_EQ(page.DNFLAG, -1);
  EXPECT_EQ(page.HDFLAG, -1);
}

TEST(CFILPage, FormShowsTheRecord) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.FileName = "MODEL1";
  record.HDFLAG = 2;
  record.DNFLAG = 0;
  record.IBCFCB = 1;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Output Files").Show().Cancel();
  s.Run();
  const std::string& shown = input.renderings.at(0);
  EXPECT_THAT(shown, HasSubstr("group \"Output Files Control\"\n"
                               "FileName: \"MODEL1\" -- \"Root name for AQUINOX Simulation "
                               "files:\"\n"
                               "group \"External Files for Head/Drawdown Solution\"\n"
                               "HDFLAG: \"Binary file\" #2 -- \"Export Head data:\"\n"
                               "  entries: #0 \"None\" #1 \"Formatted text file\" #2 \"Binary "
                               "file\"\n"
                               "DNFLAG: \"None\" #0 -- \"Export Drawdown data:\"\n"));
  EXPECT_THAT(shown, HasSubstr("group \"External Files for Cell-by-Cell Flows\"\n"
                               "CBFILE: [ ] \"Gather all cell-by-cell binary output into one "
                               "file\"\n"
                               "COMPACTBUD: [ ] \"Save cell-by-cell Budget files in compact "
                               "format\"\n"
                               "IBCFCB: [x] \"(IBCFCB)\" -- \"Export BCF cell-by-cell flows:\"\n"
                               "IRCHCB: [ ] \"(IRCHCB)\" -- \"Export RCH cell-by-cell flows:\" "
                               "[disabled]\n"));
}

TEST(CFILPage, PackageBoxesFollowThePackagesAsLastLeft) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.RCH = 1;
  record.IRCHCB = 1;
  record.WEL = 1;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Output Files").Show();
  input.Tab("Stresses/Solvers").Click("RCH").Click("GHB").Tab("Output Files").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& before = input.renderings.at(0);
  const std::string& after = input.renderings.at(1);
  EXPECT_FALSE(Disabled(before, "IRCHCB:"));
  EXPECT_TRUE(Disabled(before, "IGHBCB:"));
  EXPECT_TRUE(Disabled(after, "IRCHCB:"));
  EXPECT_FALSE(Disabled(after, "IGHBCB:"));
  EXPECT_FALSE(Disabled(after, "IWELCB:"));
  for (const char* always : {"IBCFCB:", "CBFILE:", "COMPACTBUD:"})
    EXPECT_FALSE(Disabled(after, always)) << always;
  EXPECT_EQ(s.record.IRCHCB, 1);  // a disabled box keeps and stores its mark
  EXPECT_EQ(s.record.RCH, 0);
}

}  // namespace
}  // namespace qev
