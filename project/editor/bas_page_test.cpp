/*
 * Drives the page through scripted input in a modal sheet and checks both the rendered text and
 * the values stored in the record. The tests cover the option's translation to and from text, the
 * fields tied to the wetting flag and the order in which fields are exchanged. Where a test needs
 * the page to be left or never shown, a project page is placed before it.
 */
#include "project/editor/bas_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"
#include "project/editor/project_page.h"

namespace qev {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::RunSheet;

constexpr char kChtoch[] = "CHTOCH - Calculate flow between adjacent constant Head cells";
const char* const kRewettingFields[] = {"HDRY:", "WETFCT:", "IWETIT:", "IHDWET:"};

// Whether every rewetting field is shown disabled in `shown`.
int DisabledRewettingFields(const std::string& shown) {
  int disabled = 0;
  for (const char* name : kRewettingFields) {
    // The leading newline makes the name match only at the start of a line, not inside a label.
    const std::size_t at = shown.find(std::string("\n") + name);
    // Takes the line without its newlines: with one at 10 and the next at 25, it is the 14
    // characters from 11 on.
    const std::string line = shown.substr(at + 1, shown.find('\n', at + 1) - at - 1);
    if (line.ends_with("[disabled]")) ++disabled;
  }
  return disabled;
}

TEST(CBASPage, AfterConstruction) {
  CBASPage page;
  EXPECT_EQ(page.Caption(), "Misc. Controls");
  // -1 stands for no choice, so a page that was never loaded differs from one with the first entry
  // chosen.
  for (std::int32_t choice : {page.optionChoice, page.matrixStorageChoice, page.initialHeadsChoice,
                              page.rewettingEquationChoice, page.wettingFlagChoice})
    EXPECT_EQ(choice, -1);
  EXPECT_EQ(page.HNOFLO, 0.0);
  EXPECT_EQ(page.HDRY, 0.0);
  EXPECT_EQ(page.IWETIT, 0);
  EXPECT_EQ(page.WETFCT, 0.0);
}

TEST(CBASPage, OnlyTheExactTextFreeMeansNoOption) {
  const struct {
    const char* option;
    bool chtoch;
    const char* stored;
  } cases[] = {
      {"FREE", false, "FREE"},       {"FREE CHTOCH", true, "FREE CHTOCH"},
      {"free", true, "FREE CHTOCH"}, {" FREE", true, "FREE CHTOCH"},
      {"", true, "FREE CHTOCH"},
  };
  // Other case, a leading blank and an empty text all count as CHTOCH, and storing replaces them
  // with the exact text.
  for (const auto& c : cases) {
    for (bool shownFirst : {true, false}) {
      ProjectRecord record = testing::DefaultRecord();
      record.OPTION = c.option;
      CBASPage page;
      CProjectPage project;
      page.LoadFromRecord(record);
      qevtk::testing::TestInput input;
      if (shownFirst) input.Show();
      input.Ok();
      // A page never shown stores the same normalised text.
      ASSERT_TRUE(shownFirst ? RunSheet({&page}) : RunSheet({&project, &page}));
      // A rendered list shows the chosen text in quotes, followed by its position.
      const std::string entry =
          c.chtoch ? "\"" + std::string(kChtoch) + "\" #1" : std::string("\"<None>\" #0");
      if (shownFirst) {
        EXPECT_THAT(testing::Shown(input), HasSubstr("OPTION: " + entry));
      }
      page.StoreToRecord(record);
      EXPECT_EQ(record.OPTION, c.stored) << "\"" << c.option << "\"";
    }
  }
}

TEST(CBASPage, ANoneChoiceLeavesTheOptionAlone) {
  CBASPage page;
  ProjectRecord record = testing::DefaultRecord();
  // The two blanks make this text differ from both texts the page can store, so any write would be
  // noticed.
  record.OPTION = "FREE  CHTOCH";
  page.StoreToRecord(record);  // option choice -1 after construction
  EXPECT_EQ(record.OPTION, "FREE  CHTOCH");
}

TEST(CBASPage, RewettingFieldsFollowTheWettingFlag) {
  ProjectRecord record = testing::DefaultRecord();
  record.IWDFLG = 0;
  record.HDRY = -1.5;
  CBASPage page;
  CProjectPage project;
  page.LoadFromRecord(record);
  qevtk::testing::TestInput input;
  // Shows the page three times: with the flag off as loaded, after switching it on, and after
  // switching it off and visiting another tab. HDRY is set while it is enabled.
  input.Tab("Misc. Controls")
      .Show()
      .Choose("IWDFLG", "Wetting Capability Active (1)")
      .Set("HDRY", "-7")
      .Show()
      .Choose("IWDFLG", "Wetting Capability Inactive (0)")
      .Tab("Project")
      .Tab("Misc. Controls")
      .Show()
      .Ok();
  ASSERT_TRUE(RunSheet({&project, &page}));
  EXPECT_THAT(input.failures, IsEmpty());
  EXPECT_EQ(DisabledRewettingFields(testing::Shown(input, 0)), 4);
  EXPECT_EQ(DisabledRewettingFields(testing::Shown(input, 1)), 0);
  EXPECT_EQ(DisabledRewettingFields(testing::Shown(input, 2)), 4);  // kept on coming back
  page.StoreToRecord(record);
  // The flag went to 1 and back, so the last choice is what gets stored.
  EXPECT_EQ(record.IWDFLG, 0);
  EXPECT_EQ(record.HDRY, -7.0);  // disabled fields are still stored
}

TEST(CBASPage, AnActiveFlagShowsTheFieldsEnabled) {
  ProjectRecord record = testing::DefaultRecord();
  record.IWDFLG = 1;
  CBASPage page;
  page.LoadFromRecord(record);
  qevtk::testing::TestInput input;
  // Only the rendering matters here, so the sheet is cancelled and its result ignored.
  input.Show().Cancel();
  RunSheet({&page});
  EXPECT_EQ(DisabledRewettingFields(testing::Shown(input)), 0);
  EXPECT_THAT(testing::Shown(input),
              HasSubstr("text \"Iterations (IWETIT)\"\nIWETIT: \"1\" -- \"Check for Wetting "
                        "Cells:\"\n"));
  EXPECT_THAT(testing::Shown(input), Not(HasSubstr("[disabled]")));
}

// The exchange order: option, IAPART, HNOFLO, ISTRT, HDRY, IHDWET, IWDFLG,
// IWETIT, WETFCT; a failing HDRY keeps the fields after it out.
TEST(CBASPage, ExchangeStopsAtTheFailingField) {
  ProjectRecord record = testing::DefaultRecord();
  record.IWDFLG = 1;
  CBASPage page;
  page.LoadFromRecord(record);
  qevtk::testing::TestInput input;
  // OK fails on the text "dry" and leaves the sheet open, so the script needs Cancel to end it.
  input.Choose("OPTION", "<None>")
      .Set("HNOFLO", "5")
      .Set("HDRY", "dry")
      .Set("IWETIT", "9")
      .Set("WETFCT", "0.9")
      .Ok()
      .Cancel();
  EXPECT_FALSE(RunSheet({&page}));
  // The option and HNOFLO come before HDRY in the exchange. They are already in the page's
  // members, and Cancel does not take them back.
  EXPECT_EQ(page.optionChoice, 0);
  EXPECT_EQ(page.HNOFLO, 5.0);
  // IWETIT and WETFCT come after HDRY, so they keep the loaded 1 and 0.5 instead of the typed 9
  // and 0.9.
  EXPECT_EQ(page.IWETIT, 1);
  EXPECT_EQ(page.WETFCT, 0.5);
}

}  // namespace
}  // namespace qev
