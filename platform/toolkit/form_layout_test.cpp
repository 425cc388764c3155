/*
 * Checks where LayOutForm puts the controls of small forms and which faults LayoutFaults reports
 * for places set by hand. The tests build a FormTemplate call by call and then read the layout by
 * index, so the order of those calls decides which control c[n] is; adding one in the middle
 * shifts the indices after it. Laid-out forms also go through LayoutFaults by way of ExpectSound,
 * so a layout passes only if the fault finder has nothing to say about it.
 */
#include "platform/toolkit/form_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace qevtk {
namespace {

// Shared edges count as inside, so a control flush with its frame passes.
bool Inside(const DluRect& inner, const DluRect& outer) {
  return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y &&
         inner.Bottom() <= outer.Bottom();
}

// Passes no ShownTexts, so tabs and list columns play no part here; a form that has them must call
// LayoutFaults itself.
void ExpectSound(const FormTemplate& t, const FormLayout& l) {
  EXPECT_THAT(LayoutFaults(t, l, TextWidthDlu), ::testing::IsEmpty());
}

// Adds three controls with a tag and two without, in the order label, tag, field. The field is
// thus at label + 2 or label + 1. The label takes id + 500, so ids within one form must not lie
// 500 apart.
void AddField(FormTemplate& t, int id, const std::string& label, const char* tag) {
  t.Label(id + 500, label);
  if (tag) t.Label(0, tag);
  t.Edit(id, "", label).LabelledBy(id + 500);
}

TEST(FormLayout, LabelledFieldsLineUpAcrossGroupsWithTheirTagsOnTheRight) {
  FormTemplate t;
  t.Group(0, "First");
  AddField(t, 10, "Short:", "(A)");
  AddField(t, 11, "A much longer label:", "(LONGTAG)");
  t.Group(0, "Second");
  AddField(t, 12, "Mid label:", nullptr);
  const FormLayout l = LayOutForm(t);
  ExpectSound(t, l);
  const auto& c = l.controls;
  // Groups 0, 7; labels 1, 4, 8; tags 2, 5; fields 3, 6, 9.
  EXPECT_EQ(c[1].x, c[4].x);
  EXPECT_EQ(c[1].x, c[8].x);
  EXPECT_EQ(c[3].x, c[6].x);
  EXPECT_EQ(c[3].x, c[9].x);
  EXPECT_GT(c[2].x, c[3].Right());
  EXPECT_EQ(c[2].x, c[5].x);
  // Both fields start at the same x, so a larger right edge means a wider field.
  EXPECT_GT(c[9].Right(), c[6].Right()) << "a field without a tag takes the tag's room";
  EXPECT_TRUE(Inside(c[4], c[0]));
  EXPECT_TRUE(Inside(c[9], c[7]));
  EXPECT_GT(c[7].y, c[0].Bottom());
  EXPECT_EQ(l.height, kFormHeight);
}

TEST(FormLayout, RowsThatDoNotFitFoldIntoTwoColumnsElseTheFormGrows) {
  FormTemplate folded;
  for (int i = 0; i < 16; ++i) folded.CheckBox(100 + i, "", "Box " + std::to_string(i));
  const FormLayout l = LayOutForm(folded);
  ExpectSound(folded, l);
  // Sixteen boxes fold at the normal height; growing is only for rows that cannot share the width.
  EXPECT_EQ(l.height, kFormHeight);
  EXPECT_GT(l.controls[15].x, l.controls[0].x) << "the last box stands in the second column";

  FormTemplate grown;
  for (int i = 0; i < 16; ++i)
    AddField(grown, 100 + i, "A label far too long to share the width " + std::to_string(i),
             "(TAG)");
  const FormLayout g = LayOutForm(grown);
  ExpectSound(grown, g);
  EXPECT_GT(g.height, kFormHeight);
}

TEST(FormLayout, DialogButtonsStandBottomRightAndTextsRunOnAsOneParagraph) {
  FormTemplate t;
  t.Group(0, "Options");
  t.Radio(20, "", "One").StartsGroup();
  t.Radio(21, "", "Two");
  t.Button(IdOk, "", "OK");
  t.Button(IdCancel, "", "Cancel");
  t.Label(0, "WARNING:");
  t.Label(0, "read this.");
  const FormLayout l = LayOutForm(t);
  ExpectSound(t, l);
  const auto& c = l.controls;
  // Measured from the layout's own size, so it also holds for a form that grew.
  EXPECT_EQ(c[4].Right(), l.width - 7);
  EXPECT_EQ(c[4].Bottom(), l.height - 7);
  EXPECT_EQ(c[3].y, c[4].y);
  EXPECT_EQ(c[5].y, c[6].y) << "the two texts share a line";
  // The -1 lets the second text start exactly where the first one ends.
  EXPECT_GT(c[6].x, c[5].Right() - 1);
  // The texts were added after the buttons, yet belong above them.
  EXPECT_LT(c[5].Bottom(), c[3].y);
}

TEST(FormLayout, FaultsNameCutTextsOverlapsAndControlsOutsideTheForm) {
  using ::testing::ElementsAre;
  using ::testing::HasSubstr;
  FormTemplate t;
  t.Label(0, "A text of some length");
  t.CheckBox(40, "", "Box");
  FormLayout l;
  // The label covers x 0 to 10 and y 0 to 8, the box x 5 to 25 and y 2 to 12, so they overlap by 5
  // by 6. ElementsAre also fixes the order of the faults.
  l.controls = {{0, 0, 10, 8}, {5, 2, 20, 10}};
  EXPECT_THAT(LayoutFaults(t, l, TextWidthDlu),
              ElementsAre(HasSubstr("0 \"A text of some length\" is cut"), HasSubstr("overlap"),
                          HasSubstr("1 \"Box\" is cut")));
  // The right edge is 330 + 40 = 370, beyond the form's 337. The box is now wide enough for its
  // text and clear of the label, so those two faults go.
  l.controls[1] = {330, 100, 40, 10};
  EXPECT_THAT(LayoutFaults(t, l, TextWidthDlu),
              ElementsAre(HasSubstr("is cut"), HasSubstr("\"Box\" leaves the form")));
}

TEST(FormLayout, AnEmptyGroupBeforeOthersFramesThemAndAListTakesTheRoomLeft) {
  FormTemplate t;
  t.Group(0, "Outer");
  t.Group(0, "Inner");
  t.Label(530, "Rows:");
  t.List(30, "", "Rows:").LabelledBy(530);
  AddField(t, 31, "Value:", "(V)");
  t.Button(32, "", "Modify");
  const FormLayout l = LayOutForm(t);
  ExpectSound(t, l);
  const auto& c = l.controls;
  EXPECT_TRUE(Inside(c[1], c[0]));
  EXPECT_TRUE(Inside(c[3], c[1]));
  EXPECT_TRUE(Inside(c[7], c[1]));
  EXPECT_GT(c[3].cy, 56) << "the list grows into the spare height";
  EXPECT_EQ(c[3].cx, c[1].cx - 12);
}

// Each fault a user sees in a dialog, in a form that has only that fault.
TEST(FormLayout, FaultsNameEveryTextTheUserCannotReadAndEveryMisplacedFrameOrLabel) {
  using ::testing::ElementsAre;
  using ::testing::HasSubstr;
  using ::testing::IsEmpty;
  // One form with its places in template order; `expected` is part of the single fault line it
  // must give.
  struct Case {
    const char* fault;
    FormTemplate form;
    std::vector<DluRect> places;
    ShownTexts shown;
    const char* expected;
  };
  const std::vector<std::string> items = {"None", "Last timestep of each Stress Period"};
  std::vector<Case> cases(5);
  cases[0].fault = "a drop-down narrower than its longest entry";
  cases[0].form.DropDown(10, "", "Choice:", items);
  // A drop-down's height includes its open list: 12 closed + 80 = 92.
  cases[0].places = {{10, 10, 60, 12 + FormLayout::kDropHeight}};
  cases[0].expected = "cuts \"Last timestep of each Stress Period\"";
  cases[1].fault = "a list header wider than its column";
  cases[1].form.List(20, "", "Units:");
  cases[1].places = {{10, 10, 300, 60}};
  // The leading 0 is the list's index in the template, not its id 20.
  cases[1].shown.lists = {{0, {{"No.", 20}, {"Interblock Transmissivity", 40}}}};
  cases[1].expected = "cuts its header \"Interblock Transmissivity\"";
  cases[2].fault = "a tab cut at the end of a single row";
  cases[2].form.Label(0, "Page");
  cases[2].places = {{10, 10, 40, 8}};
  cases[2].shown.tabs = {"Project", "Geology", "Output Controls", "Transport Subgrid"};
  cases[2].shown.stackedTabs = false;
  cases[2].shown.tabsWidth = 120;
  cases[2].expected = "tab \"Transport Subgrid\" is cut";
  cases[3].fault = "a group box far taller than what it holds";
  cases[3].form.Group(0, "Frame");
  cases[3].form.Label(0, "Inside");
  // The frame ends at 157 and its only content at 28, leaving 129 units empty.
  cases[3].places = {{7, 7, 300, 150}, {13, 20, 40, 8}};
  cases[3].expected = "\"Frame\" is far taller than what it holds";
  cases[4].fault = "a short-labelled field away from the drop-down it qualifies";
  cases[4].form.Label(510, "Every:");
  cases[4].form.DropDown(10, "", "Every:", items).LabelledBy(510);
  cases[4].form.Label(520, "N=");
  cases[4].form.Edit(20, "", "N=").LabelledBy(520);
  // The open list reaches down to 102 and crosses the edit at x 54 to 66, y 38 to 50. As only the
  // distance fault is expected, an overlap must be judged by the closed box, which ends at 22.
  cases[4].places = {{10, 12, 40, 8},
                     {54, 10, 200, 12 + FormLayout::kDropHeight},
                     {10, 40, 12, 8},
                     {26, 38, 40, 12}};
  cases[4].expected = "\"N=\" stands far from control 1";
  for (const Case& c : cases) {
    FormLayout l;
    l.controls = c.places;
    // A single matcher demands exactly one fault, so a second, unintended one fails the case too.
    EXPECT_THAT(LayoutFaults(c.form, l, TextWidthDlu, c.shown), ElementsAre(HasSubstr(c.expected)))
        << c.fault;
  }

  // Labels far from their fields, and the sound forms of each case.
  FormTemplate far;
  far.Label(510, "Date");
  far.Edit(10, "", "Date").LabelledBy(510);
  FormLayout farPlaces;
  // The label ends at 30 and the field starts at 200, a gap of 170.
  farPlaces.controls = {{10, 12, 20, 8}, {200, 10, 100, 12}};
  EXPECT_THAT(LayoutFaults(far, farPlaces, TextWidthDlu),
              ElementsAre(HasSubstr("\"Date\" stands far from control 1")));
  ShownTexts stacked = cases[2].shown;
  // The same tabs in the same 120 units are sound once they may wrap onto further rows.
  stacked.stackedTabs = true;
  EXPECT_THAT(LayoutFaults(cases[2].form, LayOutForm(cases[2].form), TextWidthDlu, stacked),
              IsEmpty());
  for (int i : {0, 4}) ExpectSound(cases[i].form, LayOutForm(cases[i].form));
}

TEST(FormLayout, ANSharesItsDropDownsRowAndDropDownsShowTheirLongestEntry) {
  FormTemplate t;
  t.Group(0, "Output");
  const std::vector<std::string> items = {"None", "Each Nth timestep",
                                          "Last timestep of each Stress Period"};
  for (int row = 0; row < 6; ++row) {
    t.Label(510 + row, "Row " + std::to_string(row) + " solution printed:");
    t.DropDown(10 + row, "", "Row", items).LabelledBy(510 + row);
    t.Label(530 + row, "N=");
    t.Edit(30 + row, "", "N=").LabelledBy(530 + row).DigitsOnly();
  }
  const FormLayout l = LayOutForm(t);
  ExpectSound(t, l);
  const auto& c = l.controls;
  for (int row = 0; row < 6; ++row) {
    // The group is control 0 and each row adds four: label, drop-down, "N=" and its edit. Row 1
    // thus has its drop-down at 6 and "N=" at 7; `n` is the label, not the edit.
    const DluRect& list = c[static_cast<std::size_t>(2 + 4 * row)];
    const DluRect& n = c[static_cast<std::size_t>(3 + 4 * row)];
    EXPECT_EQ(n.y, list.y + 2) << row;
    EXPECT_GT(n.x, list.Right()) << row;
    EXPECT_GE(list.cx, TextWidthDlu(items[2]) + 16) << row;
  }
}

}  // namespace
}  // namespace qevtk
