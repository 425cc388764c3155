/*
 * Drives a small dialog with scripted input and checks what reaches its members, its handlers and
 * the input source. A TestInput queues actions and DoModal plays them against the form; refused
 * ones gather in failures under their position in the script, counted from 1. When the script runs
 * out the dialog ends as cancel, so the tests that expect IdOk finish with an OK action.
 */
#include "platform/toolkit/dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/toolkit/hook_list.h"
#include "platform/toolkit/message_box.h"
#include "platform/toolkit/test_input.h"

namespace qevtk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counting on from 10 gives kMode 13, kRun 14, kB 17 and kSay 19, the ids that the expected event
// strings spell out.
enum { kName = 10, kCount, kNotes, kMode, kRun, kWarn, kA, kB, kLocked, kSay };

class SmallDialog : public Dialog {
 public:
  SmallDialog() : Dialog("Small") {
    Template().Group(0, "Settings");
    Template().Edit(kName, "PRNAME", "Project name:");
    Template().Edit(kCount, "NPER", "Periods:").DigitsOnly();
    Template().Edit(kNotes, "PRDESC", "Description:").MultiLine(true);
    Template().DropDown(kMode, "MODE", "Mode:", {"Fast", "Slow (1)"});
    Template().CheckBox(kRun, IdName(1120), "Run it");
    Template().Label(kWarn, "WARNING:");
    // A opens the radio group and B joins it, so choice counts from A: 0 for A, 1 for B.
    Template().Radio(kA, "", "A").StartsGroup();
    Template().Radio(kB, "", "B");
    Template().Edit(kLocked, "LOCKED", "Locked:").Disabled();
    Template().Button(kSay, "", "Say");
    Template().Button(IdOk, "", "OK");
    Template().Button(IdCancel, "", "Cancel");
  }
  std::string name = "start";
  std::int32_t count = 1;
  std::string notes;
  std::int32_t mode = 0;
  std::int32_t run = 0;
  std::int32_t choice = 0;
  std::vector<std::string> events;

 protected:
  void DoDataExchange(DataExchange& dx) override {
    ExchangeText(dx, kName, name);
    ExchangeText(dx, kCount, count);
    ExchangeText(dx, kNotes, notes);
    ExchangeListIndex(dx, kMode, mode);
    ExchangeCheck(dx, kRun, run);
    ExchangeRadio(dx, kA, choice);
  }
  void OnClicked(int id) override {
    // Noted before the message box opens, so "clicked 19" comes ahead of "answer 1".
    events.push_back("clicked " + std::to_string(id));
    if (id == kSay)
      events.push_back("answer " + std::to_string(MessageBox("Hello", MessageButtons::OkCancel)));
    // The base ends the dialog for IdOk and IdCancel; without this call neither button would close
    // it.
    Dialog::OnClicked(id);
  }
  void OnSelectionChanged(int id) override { events.push_back("chose " + std::to_string(id)); }
};

TEST(Dialog, WithoutAnInputSourceEndsAsCancelAtOnce) {
  ASSERT_EQ(CurrentInputSource(), nullptr);
  SmallDialog d;
  EXPECT_EQ(d.DoModal(), IdCancel);
  EXPECT_EQ(d.name, "start");
  // With no source a dialog answers cancel, but a message box offering OK and Cancel answers OK.
  EXPECT_EQ(MessageBox("no one listens", MessageButtons::OkCancel), AnswerOk);
}

TEST(Dialog, SourceRunningDryEndsAsCancelAndKeepsMembers) {
  testing::TestInput input;
  input.Set("PRNAME", "typed");
  SmallDialog d;
  EXPECT_EQ(d.DoModal(), IdCancel);
  // The text was typed into the control but not copied to the member, because OnOK takes the
  // fields and the cancel path skips it.
  EXPECT_EQ(d.name, "start");
  EXPECT_FALSE(d.HasWindow());
}

TEST(Dialog, ActionsReachTheControlsAndOkTakesTheFields) {
  testing::TestInput input;
  input.Set("PRNAME", "My project")
      .Set("NPER", "12")
      .Set("PRDESC", "two\nlines")
      .Choose("MODE", "Slow (1)")
      .Click("#1120")
      .Click("B")
      .Click("Say")
      .Click("OK");
  SmallDialog d;
  EXPECT_EQ(d.DoModal(), IdOk);
  // The streamed operand is evaluated when the check fails, so front() does not run on an empty
  // vector.
  EXPECT_TRUE(input.failures.empty()) << input.failures.front();
  EXPECT_EQ(d.name, "My project");
  EXPECT_EQ(d.count, 12);
  EXPECT_EQ(d.notes, "two\r\nlines");  // Enter in a multi-line edit is CR LF
  EXPECT_EQ(d.mode, 1);
  EXPECT_EQ(d.run, 1);
  EXPECT_EQ(d.choice, 1);
  EXPECT_THAT(input.messages, ElementsAre("Hello"));
  EXPECT_THAT(d.events, ElementsAre("chose 13", "clicked 14", "clicked 17", "clicked 19",
                                    "answer 1", "clicked 1"));
}

// A refused action leaves its control as it was and the next one still runs: "1a" is turned down
// whole, so count stays 1, and the later ChooseAt moves mode to 1.
TEST(Dialog, RefusedActionsAreReportedAndTheDialogGoesOn) {
  testing::TestInput input;
  input
      .Set("NOSUCH", "x")        // 1
      .Set("LOCKED", "x")        // 2
      .Set("NPER", "1a")         // 3
      .Set("PRNAME", "a\nb")     // 4
      .Choose("MODE", "Medium")  // 5
      .ChooseAt("MODE", 2)       // 6
      .Click("PRNAME")           // 7
      .Tab("Other")              // 8
      .Row(0)                    // 9
      .Set("Say", "x")           // 10
      .ChooseAt("MODE", 1)
      .Ok();
  SmallDialog d;
  EXPECT_EQ(d.DoModal(), IdOk);
  EXPECT_THAT(input.failures,
              ElementsAre("1: no control named \"NOSUCH\"", "2: \"LOCKED\" is disabled",
                          "3: \"NPER\" takes digits only", "4: \"PRNAME\" takes no line breaks",
                          "5: \"MODE\" has no entry \"Medium\"", "6: \"MODE\" has no entry #2",
                          "7: \"PRNAME\" cannot be clicked", "8: this dialog has no tabs",
                          "9: this page has no list", "10: \"Say\" is not an edit field"));
  EXPECT_EQ(d.mode, 1);
  EXPECT_EQ(d.count, 1);
}

TEST(Dialog, ACaptionOrLabelStandsForItsControlAndAnUnknownNameGetsTheNearest) {
  testing::TestInput input;
  // "project   name" finds the label "Project name:", so case, extra blanks and the colon make no
  // difference. "Speriods" matches nothing, yet is close enough to the label "Periods:" for NPER
  // to be suggested.
  input.Click("run it ").Set("project   name", "typed").Set("PRNAM", "x").Set("Speriods", "2").Ok();
  SmallDialog d;
  EXPECT_EQ(d.DoModal(), IdOk);
  EXPECT_EQ(d.run, 1) << "the check box by its caption";
  EXPECT_EQ(d.name, "typed") << "the field by its label";
  EXPECT_THAT(input.failures, ElementsAre("3: no control named \"PRNAM\"; nearest: PRNAME",
                                          "4: no control named \"Speriods\"; nearest: NPER"));
}

TEST(Dialog, ShowRendersEveryControl) {
  testing::TestInput input;
  input.Set("PRNAME", "say \"hi\"").Show();
  SmallDialog d;
  d.DoModal();
  ASSERT_EQ(input.renderings.size(), 1u);
  // "WARNING:" gets a line of its own because no field uses it as a label, while "Periods:" stands
  // on the line of its field.
  EXPECT_EQ(input.renderings[0],
            "dialog \"Small\"\n"
            "group \"Settings\"\n"
            "PRNAME: \"say \\\"hi\\\"\" -- \"Project name:\"\n"
            "NPER: \"1\" -- \"Periods:\"\n"
            "PRDESC: \"\" -- \"Description:\"\n"
            "MODE: \"Fast\" #0 -- \"Mode:\"\n"
            "  entries: #0 \"Fast\" #1 \"Slow (1)\"\n"
            "#1120: [ ] \"Run it\"\n"
            "text \"WARNING:\"\n"
            "A: (o)\n"
            "B: ( )\n"
            "LOCKED: \"\" -- \"Locked:\" [disabled]\n"
            "Say: button\n"
            "OK: button\n"
            "Cancel: button\n");
}

TEST(Dialog, HooksSeeEveryTurnActionAndMessageBox) {
  std::vector<HookEvent> seen;
  HookId id = InstallHook([&](HookEvent e) { seen.push_back(e); });
  {
    testing::TestInput input;
    input.Click("Say").Cancel();
    SmallDialog d;
    EXPECT_EQ(d.DoModal(), IdCancel);
  }
  EXPECT_TRUE(RemoveHook(id));
  EXPECT_FALSE(RemoveHook(id));
  // Two actions make three turns: the Say click with its message box inside the turn, the cancel,
  // and a last turn that brings no action.
  EXPECT_THAT(seen, ElementsAre(HookEvent::LoopTurn, HookEvent::Action, HookEvent::MessageBox,
                                HookEvent::LoopTurn, HookEvent::Action, HookEvent::LoopTurn));
}

TEST(Dialog, CancelButtonEndsWithoutTakingFields) {
  testing::TestInput input;
  input.Set("PRNAME", "changed").Click("Cancel");
  SmallDialog d;
  EXPECT_EQ(d.DoModal(), IdCancel);
  EXPECT_EQ(d.name, "start");
  EXPECT_THAT(input.failures, ::testing::IsEmpty());
}

}  // namespace
}  // namespace qevtk
