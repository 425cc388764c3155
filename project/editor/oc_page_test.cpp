/*
 * Runs the Output Controls page inside a sheet with its neighbour pages and compares renderings
 * and the stored record. That sheet is needed because the export rows take their enabled state
 * from the Output Files page. Each Show adds one rendering, which the tests read by index after
 * the run.
 */
#include "project/editor/oc_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/cross_page_fixture.h"

namespace qev {
namespace {

using qevtk::testing::TestInput;
using testing::CrossPageSheet;
using testing::Disabled;
using testing::LineOf;

TEST(COCPage, AfterConstruction) {
  COCPage page;
  EXPECT_EQ(page.Caption(), "Output Controls");
  for (const OutputControlRow& row :
       {page.HDLIST, page.DNLIST, page.BUDGETLIST, page.HDEXP, page.DNEXP, page.FLOWEXP}) {
    EXPECT_EQ(row.choice, -1);
    EXPECT_EQ(row.N, 0);
  }
}

// Follows one integer through load, display and store. 0 loads as "None" with an N of 1, which is
// ignored on storing while the choice is None. -3 is neither -1 nor 0, so it counts as each Nth
// with N = -3 and comes back unchanged.
TEST(COCPage, OneIntegerHoldsChoiceAndN) {
  const struct {
    std::int32_t value;
    const char* list;
    const char* n;
    bool nEnabled;
    std::int32_t stored;
  } cases[] = {
      {-1, "HDLIST: \"Last timestep of each Stress Period\" #2", "HDLIST.N: \"0\"", false, -1},
      {0, "HDLIST: \"None\" #0", "HDLIST.N: \"1\"", false, 0},
      {5, "HDLIST: \"Each Nth timestep\" #1", "HDLIST.N: \"5\"", true, 5},
      {-3, "HDLIST: \"Each Nth timestep\" #1", "HDLIST.N: \"-3\"", true, -3},
  };
  for (const auto& c : cases) {
    ProjectRecord record(BuiltInDefaultsOnly{});
    record.HDLIST = c.value;
    CrossPageSheet s(record);
    TestInput input;
    input.Tab("Output Controls").Show().Ok();
    ASSERT_TRUE(s.Run());
    const std::string& shown = input.renderings.at(0);
    EXPECT_THAT(LineOf(shown, "HDLIST:"), ::testing::StartsWith(c.list)) << c.value;
    EXPECT_THAT(LineOf(shown, "HDLIST.N:"), ::testing::StartsWith(c.n)) << c.value;
    EXPECT_EQ(Disabled(shown, "HDLIST.N:"), !c.nEnabled) << c.value;
    EXPECT_EQ(s.record.HDLIST, c.stored) << c.value;
  }
}

TEST(COCPage, EachNthWithNZeroIsStoredAsNoneAndChoosingEnablesNAtOnce) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.BUDGETLIST = -1;
  CrossPageSheet s(record);
  TestInput input;
  // The loaded -1 gives choice 2 with N disabled. Choosing another entry enables N through
  // OnSelectionChanged, without a change of tab.
  input.Tab("Output Controls").Choose("BUDGETLIST", "Each Nth timestep").Show();
  input.Set("BUDGETLIST.N", "0").Ok();
  ASSERT_TRUE(s.Run());
  EXPECT_FALSE(Disabled(input.renderings.at(0), "BUDGETLIST.N:"));
  EXPECT_EQ(s.record.BUDGETLIST, 0);
}

TEST(COCPage, ExportRowsFollowTheOutputFilesPage) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  record.HDEXP = 4;
  record.DNEXP = 2;
  CrossPageSheet s(record);
  TestInput input;
  input.Tab("Output Controls").Show();
  // CBFILE and COMPACTBUD are not among the flags that SavesAnyFlows reads, so clicking them must
  // leave the flow row disabled.
  input.Tab("Output Files").Choose("HDFLAG", "None").Click("CBFILE").Click("COMPACTBUD");
  input.Tab("Output Controls").Show();
  input.Tab("Output Files").Click("IBCFCB").Tab("Output Controls").Show().Ok();
  ASSERT_TRUE(s.Run());
  const std::string& first = input.renderings.at(0);
  EXPECT_FALSE(Disabled(first, "HDEXP:"));
  EXPECT_FALSE(Disabled(first, "HDEXP.N:"));
  // Holds because the default DNFLAG is one of the two values that write an export file.
  EXPECT_FALSE(Disabled(first, "DNEXP:"));
  EXPECT_TRUE(Disabled(first, "FLOWEXP:"));  // no cell-by-cell box is set
  EXPECT_TRUE(Disabled(first, "FLOWEXP.N:"));

  const std::string& gathered = input.renderings.at(1);
  EXPECT_TRUE(Disabled(gathered, "HDEXP:"));
  // The list still says each Nth, but a disabled row disables its N too.
  EXPECT_TRUE(Disabled(gathered, "HDEXP.N:"));
  EXPECT_TRUE(Disabled(gathered, "FLOWEXP:"));  // gather and compact do not count

  EXPECT_FALSE(Disabled(input.renderings.at(2), "FLOWEXP:"));
  EXPECT_TRUE(Disabled(input.renderings.at(2), "FLOWEXP.N:"));  // shows the last time step
  EXPECT_EQ(s.record.HDEXP, 4);                                 // disabled, kept and stored
  EXPECT_EQ(s.record.DNEXP, 2);
}

}  // namespace
}  // namespace qev
