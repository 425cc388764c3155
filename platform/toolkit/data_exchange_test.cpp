/*
 * Drives a dialog with one field of each exchanged kind through passes in both directions. The
 * tests set members or fields, call UpdateData, which runs the dialog's DoDataExchange, and then
 * compare the other side. Messages that a pass shows are collected by the test input instead of
 * waiting for a user, so a failing field can be checked by its message, its focus and the members
 * it left behind.
 */
#include "platform/toolkit/data_exchange.h"

#include <gtest/gtest.h>

#include "platform/toolkit/dialog.h"
#include "platform/toolkit/test_input.h"

namespace qevtk {
namespace {

enum { kCount = 10, kRate, kTitle, kFlag, kUnit, kOne, kTwo, kBetween, kThree, kAfter, kOther };

class FieldsDialog : public Dialog {
 public:
  FieldsDialog() : Dialog("Fields") {
    Template().Edit(kCount, "COUNT", "Count:");
    Template().Edit(kRate, "RATE", "Rate:");
    Template().Edit(kTitle, "TITLE", "Title:");
    Template().CheckBox(kFlag, "FLAG", "Flag");
    Template().DropDown(kUnit, "UNIT", "Unit:", {"a", "b", "c"});
    // The group from kOne takes in kTwo and kThree, numbered 0 to 2. The edit after them starts a
    // new group, which keeps kOther out although it has no start mark of its own.
    Template().Radio(kOne, "", "One").StartsGroup();
    Template().Radio(kTwo, "", "Two");
    Template().Label(kBetween, "between the buttons");
    Template().Radio(kThree, "", "Three");
    Template().Edit(kAfter, "AFTER", "After:");
    Template().Radio(kOther, "", "Other");
    // Called last, once the template holds all the fields.
    CreateWindow();
  }
  void Type(int id, std::string text) { GetControl(id)->SetText(std::move(text)); }

  std::int32_t count = 0;
  double rate = 0;
  std::string title;
  std::int32_t flag = 0;
  std::int32_t unit = -1;
  std::int32_t choice = -1;
  std::int32_t after = 0;

 protected:
  // The order matters: each check must directly follow the exchange of its field, since a failure
  // puts the focus on the field exchanged last. The exchange of kAfter stands at the end to reveal
  // whether a pass was stopped.
  void DoDataExchange(DataExchange& dx) override {
    ExchangeText(dx, kCount, count);
    CheckRange(dx, count, 1, 50);
    ExchangeText(dx, kRate, rate);
    CheckRange(dx, rate, -0.5, 0.5);
    ExchangeText(dx, kTitle, title);
    CheckMaxChars(dx, title, 5);
    ExchangeCheck(dx, kFlag, flag);
    ExchangeListIndex(dx, kUnit, unit);
    ExchangeRadio(dx, kOne, choice);
    ExchangeText(dx, kAfter, after);
  }
};

class DataExchangeTest : public ::testing::Test {
 protected:
  // Sets the edits alone; the check box, the list and the radio buttons keep what the test gave
  // them.
  void Fill(const char* count, const char* rate, const char* title, const char* afterText) {
    d.Type(kCount, count);
    d.Type(kRate, rate);
    d.Type(kTitle, title);
    d.Type(kAfter, afterText);
  }
  // Declared before the dialog, so it is in place before the dialog is built and outlives it.
  testing::TestInput input;
  FieldsDialog d;
};

TEST_F(DataExchangeTest, MembersAreShownInTheirFields) {
  // The count lies outside 1 to 50 and the title is longer than 5, yet both are shown, as the
  // checks are idle in this direction.
  d.count = -3;
  d.rate = 0.1;
  d.title = "a \"b\"\r\nc";
  d.flag = 2;
  d.unit = 1;
  d.choice = 2;
  ASSERT_TRUE(d.UpdateData(false));
  EXPECT_EQ(d.GetControl(kCount)->Text(), "-3");
  EXPECT_EQ(d.GetControl(kRate)->Text(), "0.1");
  EXPECT_EQ(d.GetControl(kTitle)->Text(), "a \"b\"\r\nc");
  EXPECT_EQ(d.GetControl(kFlag)->Check(), Checked);
  EXPECT_EQ(d.GetControl(kUnit)->CurSel(), 1);
  // The label between the buttons neither counts nor ends the group.
  EXPECT_EQ(d.GetControl(kOne)->Check(), Unchecked);
  EXPECT_EQ(d.GetControl(kThree)->Check(), Checked);
  EXPECT_EQ(d.GetControl(kOther)->Check(), Unchecked);
  EXPECT_TRUE(input.messages.empty());
}

TEST_F(DataExchangeTest, CheckBoxMemberOutsideZeroToTwoIsFirstSetToZero) {
  for (std::int32_t loaded : {-1, 3, 7}) {
    d.flag = loaded;
    d.UpdateData(false);
    EXPECT_EQ(d.flag, 0);
    EXPECT_EQ(d.GetControl(kFlag)->Check(), Unchecked);
  }
  d.GetControl(kFlag)->SetCheck(Indeterminate);
  // These entries pass their checks, so the pass gets as far as the check box.
  Fill("1", "0", "", "0");
  ASSERT_TRUE(d.UpdateData(true));
  EXPECT_EQ(d.flag, 0);  // only a checked box gives 1
}

TEST_F(DataExchangeTest, FieldsGoIntoMembers) {
  // Spaces around a number are accepted, and "abcde" has exactly the 5 characters allowed.
  Fill(" 12 ", "-0.25", "abcde", "0");
  d.GetControl(kFlag)->SetCheck(Checked);
  d.GetControl(kUnit)->SetCurSel(2);
  d.Window()->CheckRadio(*d.GetControl(kTwo));
  ASSERT_TRUE(d.UpdateData(true));
  EXPECT_EQ(d.count, 12);
  EXPECT_EQ(d.rate, -0.25);
  EXPECT_EQ(d.title, "abcde");
  EXPECT_EQ(d.flag, 1);
  EXPECT_EQ(d.unit, 2);
  EXPECT_EQ(d.choice, 1);
  // With no entry chosen and no button checked, both members must come back as -1 rather than keep
  // 2 and 1.
  d.GetControl(kUnit)->SetCurSel(-1);
  d.GetControl(kTwo)->SetCheck(Unchecked);
  ASSERT_TRUE(d.UpdateData(true));
  EXPECT_EQ(d.unit, -1);
  EXPECT_EQ(d.choice, -1);
}

// The members ending in "_after" are what the dialog must hold once the pass has failed.
struct FailureCase {
  const char* count;
  const char* rate;
  const char* title;
  const char* message;
  int focus;
  std::int32_t count_after;
  double rate_after;
  const char* title_after;
};

// Members start at count 9, rate 0.125, title "old" and after 4; "AFTER" always
// holds 77, so it shows whether the pass went on past the failure.
TEST_F(DataExchangeTest, TheFirstFailingFieldStopsThePass) {
  // A text that does not convert leaves the old member, but a value that fails its check is
  // already stored: "abc" keeps 9, while "51" leaves 51. Fields before the failing one have been
  // taken, those after it have not.
  const FailureCase cases[] = {
      {"abc", "0.5", "ok", "Please enter an integer.", kCount, 9, 0.125, "old"},
      {"", "0.5", "ok", "Please enter an integer.", kCount, 9, 0.125, "old"},
      {"51", "0.5", "ok", "Please enter an integer between 1 and 50.", kCount, 51, 0.125, "old"},
      {"3", "x", "ok", "Please enter a number.", kRate, 3, 0.125, "old"},
      {"3", "0.6", "ok", "Please enter a number between -0.5 and 0.5.", kRate, 3, 0.6, "old"},
      {"3", "0", "toolong", "Please enter no more than 5 characters.", kTitle, 3, 0, "toolong"},
  };
  for (const FailureCase& c : cases) {
    d.count = 9;
    d.rate = 0.125;
    d.title = "old";
    d.after = 4;
    input.messages.clear();
    Fill(c.count, c.rate, c.title, "77");
    // Without a focus beforehand, the one found afterwards must have been set by this pass.
    d.Window()->SetFocus(nullptr);
    EXPECT_FALSE(d.UpdateData(true)) << c.message;
    EXPECT_EQ(input.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(d.Window()->Focus(), d.GetControl(c.focus)) << c.message;
    EXPECT_TRUE(d.GetControl(c.focus)->AllTextSelected()) << c.message;
    EXPECT_EQ(d.count, c.count_after) << c.message;
    EXPECT_EQ(d.rate, c.rate_after) << c.message;
    EXPECT_EQ(d.title, c.title_after) << c.message;
    EXPECT_EQ(d.after, 4) << c.message;
  }
}

TEST_F(DataExchangeTest, ChecksDoNothingWhenMembersAreShown) {
  // 99 is above 50 and the title has 12 characters against 5, so either would fail when saving.
  d.count = 99;
  d.title = "far too long";
  EXPECT_TRUE(d.UpdateData(false));
  EXPECT_TRUE(input.messages.empty());
}

}  // namespace
}  // namespace qevtk
