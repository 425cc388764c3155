#include "platform/toolkit/form_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace qevtk {
namespace {

bool Inside(const DluRect& inner, const DluRect& outer) {
  return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y &&
         inner.Bottom() <= outer.Bottom();
}

void ExpectSound(const FormTemplate& t, const FormLayout& l) {
  EXPECT_THAT(LayoutFaults(t, l, TextWidthDlu), ::testing::IsEmpty());
}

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
  EXPECT_EQ(c[4].Right(), l.width - 7);
  EXPECT_EQ(c[4].Bottom(), l.height - 7);
  EXPECT_EQ(c[3].y, c[4].y);
  EXPECT_EQ(c[5].y, c[6].y) << "the two texts share a line";
  EXPECT_GT(c[6].x, c[5].Right() - 1);
  EXPECT_LT(c[5].Bottom(), c[3].y);
}

TEST(FormLayout, FaultsNameCutTextsOverlapsAndControlsOutsideTheForm) {
  using ::testing::ElementsAre;
  using ::testing::HasSubstr;
  FormTemplate t;
  t.Label(0, "A text of some length");
  t.CheckBox(40, "", "Box");
  FormLayout l;
  l.controls = {{0, 0, 10, 8}, {5, 2, 20, 10}};
  EXPECT_THAT(LayoutFaults(t, l, TextWidthDlu),
              ElementsAre(HasSubstr("0 \"A text of some length\" is cut"), HasSubstr("overlap"),
                          HasSubstr("1 \"Box\" is cut")));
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

}  // namespace
}  // namespace qevtk
