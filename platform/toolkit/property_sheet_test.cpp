#include "platform/toolkit/property_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/toolkit/test_input.h"

namespace qevtk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum { kValue = 100, kExtra };

// Logs every exchange moment as "<caption> <event>".
class LoggingPage : public PropertyPage {
 public:
  LoggingPage(std::string caption, std::vector<std::string>& log)
      : PropertyPage(caption), log_(log) {
    Template().Edit(kValue, caption + ".VALUE", "Value:");
    Template().Button(kExtra, caption + ".ADD", "Add");
  }
  std::int32_t value = 0;
  std::function<void()> on_add;

 protected:
  void DoDataExchange(DataExchange& dx) override {
    log_.push_back(Caption() + (dx.Saving() ? " save" : " load"));
    ExchangeText(dx, kValue, value);
  }
  bool OnInitDialog() override {
    bool r = PropertyPage::OnInitDialog();
    log_.push_back(Caption() + " init");
    return r;
  }
  void OnOK() override { log_.push_back(Caption() + " ok"); }
  void OnCancel() override { log_.push_back(Caption() + " cancel"); }
  void OnClicked(int id) override {
    if (id == kExtra && on_add) on_add();
  }

 private:
  std::vector<std::string>& log_;
};

class PropertySheetTest : public ::testing::Test {
 protected:
  PropertySheetTest() {
    sheet.AddPage(&a);
    sheet.AddPage(&b);
  }
  std::vector<std::string> log;
  testing::TestInput input;
  LoggingPage a{"A", log}, b{"B", log}, c{"C", log};
  PropertySheet sheet{"Sheet"};
};

TEST_F(PropertySheetTest, ExchangeMomentsOfShowingLeavingAndReturning) {
  a.value = 1;
  b.value = 2;
  input.Set("A.VALUE", "11").Tab("B").Tab("A").Tab("B").Ok();
  EXPECT_EQ(sheet.DoModal(), IdOk);
  EXPECT_THAT(log, ElementsAre("A load", "A init",            // first shown
                               "A save", "B load", "B init",  // left, B first shown
                               "B save", "A load",            // A current again
                               "A save", "B load",            // B current again
                               "B save", "A ok", "B ok"));    // OK validates B only
  EXPECT_EQ(a.value, 11);
  EXPECT_FALSE(a.HasWindow());
}

TEST_F(PropertySheetTest, FailedValidationKeepsThePageCurrentAndOkOpen) {
  a.value = 5;
  input.Set("A.VALUE", "abc").Tab("B").Ok().Show().Cancel();
  EXPECT_EQ(sheet.DoModal(), IdCancel);
  EXPECT_THAT(input.messages, ElementsAre("Please enter an integer.", "Please enter an integer."));
  ASSERT_EQ(input.renderings.size(), 1u);
  EXPECT_THAT(input.renderings[0], ::testing::StartsWith("sheet \"Sheet\"\ntabs: [A] \"B\"\n"));
  EXPECT_EQ(a.value, 5);
  EXPECT_THAT(log, ElementsAre("A load", "A init", "A save", "A save", "A cancel"));
}

TEST_F(PropertySheetTest, PagesNeverShownKeepTheirMembersAndGetNoWindow) {
  b.value = 42;
  input.Ok();
  EXPECT_EQ(sheet.DoModal(), IdOk);
  EXPECT_EQ(b.value, 42);
  EXPECT_THAT(log, ElementsAre("A load", "A init", "A save", "A ok"));
}

TEST_F(PropertySheetTest, PagesAddedAndRemovedWhileOpen) {
  a.on_add = [&] {
    sheet.RemovePage(&b);
    sheet.AddPage(&c);
    sheet.AddPage(&b);
  };
  input.Tab("B").Tab("A").Click("A.ADD").Show().Tab("B").Set("B.VALUE", "7").Ok();
  EXPECT_EQ(sheet.DoModal(), IdOk);
  EXPECT_THAT(sheet.TabCaptions(), ElementsAre("A", "C", "B"));
  ASSERT_EQ(input.renderings.size(), 1u);
  EXPECT_THAT(input.renderings[0], ::testing::HasSubstr("tabs: [A] \"C\" \"B\"\n"));
  EXPECT_EQ(b.value, 7);
  // B's window went with its removal, so showing it again initialises it again.
  EXPECT_EQ(std::count(log.begin(), log.end(), "B init"), 2);
  EXPECT_THAT(input.failures, IsEmpty());
}

TEST_F(PropertySheetTest, UnknownTabIsReportedAndTheSheetGoesOn) {
  input.Tab("Nowhere").Set("B.VALUE", "1").Ok();
  EXPECT_EQ(sheet.DoModal(), IdOk);
  // A control of another tab is named with its tab, in place of this tab's nearest names.
  EXPECT_THAT(input.failures,
              ElementsAre("1: no tab \"Nowhere\"",
                          "2: no control named \"B.VALUE\" on this tab; B.VALUE is on the tab "
                          "\"B\" (tab \"B\" first)"));
}

TEST_F(PropertySheetTest, RunningDryCancelsWithoutValidation) {
  input.Set("A.VALUE", "abc");
  EXPECT_EQ(sheet.DoModal(), IdCancel);
  EXPECT_THAT(input.messages, IsEmpty());
  EXPECT_THAT(log, ElementsAre("A load", "A init", "A cancel"));
}

TEST_F(PropertySheetTest, DestroyedPagesLeaveTheSheet) {
  {
    LoggingPage temporary{"T", log};
    sheet.AddPage(&temporary);
    EXPECT_EQ(sheet.PageCount(), 3);
  }
  EXPECT_EQ(sheet.PageCount(), 2);
  EXPECT_TRUE(sheet.RemovePage(0));
  EXPECT_FALSE(sheet.RemovePage(5));
  EXPECT_EQ(sheet.GetPage(0), &b);
}

}  // namespace
}  // namespace qevtk
