#include "project/editor/project_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project/editor/page_test_support.h"

namespace qev {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RunSheet;

constexpr char kTooLong[] = "Please enter no more than 80 characters.";

TEST(CProjectPage, ConstructionLoadAndStore) {
  CProjectPage page;
  EXPECT_EQ(page.Caption(), "Project");
  for (const std::string* member :
       {&page.titleLine1, &page.titleLine2, &page.description, &page.projectName, &page.date})
    EXPECT_EQ(*member, "");

  ProjectRecord record = testing::DefaultRecord();
  record.PRNAME = "Valley";
  record.PRDATE = "12 May";
  record.PRDESC = "first line\r\nsecond line\r\n";
  record.HEADING1 = "Title one";
  record.HEADING2 = "";
  page.LoadFromRecord(record);
  ProjectRecord stored = testing::DefaultRecord();
  page.StoreToRecord(stored);
  EXPECT_EQ(stored.PRNAME, "Valley");
  EXPECT_EQ(stored.PRDATE, "12 May");
  EXPECT_EQ(stored.PRDESC, "first line\r\nsecond line\r\n");
  EXPECT_EQ(stored.HEADING1, "Title one");
  EXPECT_EQ(stored.HEADING2, "");
}

TEST(CProjectPage, FormInTabOrder) {
  CProjectPage page;
  qevtk::testing::TestInput input;
  input.Show().Cancel();
  RunSheet({&page});
  EXPECT_THAT(testing::Shown(input),
              HasSubstr("group \"Project Information for AQUINOX Simulation\"\n"
                        "PRNAME: \"\" -- \"Project name:\"\n"
                        "PRDATE: \"\" -- \"Date\"\n"
                        "PRDESC: \"\" -- \"Description:\"\n"
                        "HEADING1: \"\" -- \"Project title:                       (exported to "
                        "AQUINOX files)\"\n"
                        "HEADING2: \"\" -- \"Project title:                       (exported to "
                        "AQUINOX files)\"\n"));
}

// The exchange runs title 1, title 2, description, name, date and stops at
// the first title line that is too long.
TEST(CProjectPage, TitleLinesHoldEightyCharacters) {
  const std::string fits(80, 't');
  const std::string over(81, 'o');
  const struct {
    std::string title1, title2;
    bool closes;
    std::string title1Kept, title2Kept, descriptionKept;
  } cases[] = {
      {fits, fits, true, fits, fits, "new\r\ntext"},
      {over, fits, false, over, "old 2", "old desc"},
      {fits, over, false, fits, over, "old desc"},
      {"", "", true, "", "", "new\r\ntext"},
  };
  for (const auto& c : cases) {
    CProjectPage page;
    page.titleLine1 = "old 1";
    page.titleLine2 = "old 2";
    page.description = "old desc";
    qevtk::testing::TestInput input;
    input.Set("HEADING1", c.title1)
        .Set("HEADING2", c.title2)
        .Set("PRDESC", "new\ntext")
        .Ok()
        .Show()
        .Cancel();
    const bool ok = RunSheet({&page});
    EXPECT_EQ(ok, c.closes) << c.title1.size() << "/" << c.title2.size();
    EXPECT_THAT(input.failures, IsEmpty());
    EXPECT_EQ(page.titleLine1, c.title1Kept);
    EXPECT_EQ(page.titleLine2, c.title2Kept);
    EXPECT_EQ(page.description, c.descriptionKept);
    if (c.closes) {
      EXPECT_THAT(input.messages, IsEmpty());
    } else {
      EXPECT_THAT(input.messages, ElementsAre(kTooLong));
      // Still open on the page after OK.
      EXPECT_THAT(testing::Shown(input), HasSubstr("[Project]"));
    }
  }
}

TEST(CProjectPage, EmptyTextsAreAccepted) {
  CProjectPage page;
  page.LoadFromRecord(testing::DefaultRecord());
  qevtk::testing::TestInput input;
  input.Set("PRNAME", "").Set("PRDATE", "").Set("HEADING1", "").Ok();
  ASSERT_TRUE(RunSheet({&page}));
  ProjectRecord stored = testing::DefaultRecord();
  page.StoreToRecord(stored);
  EXPECT_EQ(stored.HEADING1, "");
  EXPECT_EQ(stored.PRNAME, "");
}

}  // namespace
}  // namespace qev
