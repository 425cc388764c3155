/*
 * Runs a small dialog from scripted lines and from typed ones, and compares the whole transcript
 * as well as the dialog's result. Each test installs its input before DoModal, which then draws
 * actions from it until the dialog closes. Because no separate error stream is given, errors land
 * in the same transcript and their order is checked too.
 */
#include "host/ui/text_input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/toolkit/dialog.h"
#include "platform/toolkit/message_box.h"

namespace qevhost {
namespace {

enum { kName = 10, kLocked, kHello };

// Its three controls cover the paths the tests need: a text that can be set, one that refuses
// because it is disabled, and a button that raises a message box.
class NameDialog : public qevtk::Dialog {
 public:
  NameDialog() : Dialog("Name") {
    Template().Edit(kName, "PRNAME", "Project name:");
    Template().Edit(kLocked, "LOCKED", "").Disabled();
    Template().Button(kHello, "", "Hello");
  }
  std::string name;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override { qevtk::ExchangeText(dx, kName, name); }
  void OnClicked(int id) override {
    if (id == kHello) qevtk::MessageBox("Hello there", qevtk::MessageButtons::Ok);
  }
};

TEST(ScriptedInput, RunsTheBlockAndReportsFailuresByLine) {
  std::ostringstream out;
  ScriptedInput input({{3, "set PRNAME \"Demo\""},
                       {4, ""},
                       {5, "click Nowhere"},
                       {6, "set LOCKED \"x\""},
                       {7, "jump"},
                       {8, "click Hello"},
                       {9, "show"},
                       {10, "ok"},
                       {11, "cancel"}},
                      out);
  NameDialog d;
  {
    InstalledInput installed(input);
    EXPECT_EQ(d.DoModal(), qevtk::IdOk);
  }
  // The installed input went out of scope with the block above and put back what was there before,
  // here no source at all.
  EXPECT_EQ(qevtk::CurrentInputSource(), nullptr);
  EXPECT_EQ(d.name, "Demo");
  EXPECT_TRUE(input.Failed());
  EXPECT_EQ(input.Remaining(), 1u);
  input.ReportLeftover();
  EXPECT_EQ(input.Remaining(), 0u);
  EXPECT_EQ(out.str(),
            "line 5 (click Nowhere): no control named \"Nowhere\"\n"
            "line 6 (set LOCKED \"x\"): \"LOCKED\" is disabled\n"
            "line 7 (jump): unknown action \"jump\"; actions: tab \"CAPTION\", set NAME \"TEXT\", "
            "choose NAME \"ITEM\", choose NAME #POSITION, click NAME, row N, ok, cancel, show\n"
            "message: Hello there\n"
            "dialog \"Name\"\n"
            "PRNAME: \"Demo\" -- \"Project name:\"\n"
            "LOCKED: \"\" [disabled]\n"
            "Hello: button\n"
            "line 11 (cancel): not used: the dialog had closed\n");
}

// With no lines the first NextAction returns nullopt, which the dialog takes as a cancel. The
// transcript stays empty because scripted input prints the window only for `show`.
TEST(ScriptedInput, AnEmptyBlockCancelsAndFailsNothing) {
  std::ostringstream out;
  ScriptedInput input({}, out);
  InstalledInput installed(input);
  NameDialog d;
  EXPECT_EQ(d.DoModal(), qevtk::IdCancel);
  EXPECT_FALSE(input.Failed());
  EXPECT_EQ(out.str(), "");
}

TEST(InteractiveInput, ShowsTheDialogBeforeEveryPrompt) {
  std::istringstream in("set PRNAME \"A\"\n\nbogus\nshow\nok\n");
  std::ostringstream out;
  const auto reader = MakePlainLineReader(in, out);
  InteractiveInput input(*reader, out, "> ");
  InstalledInput installed(input);
  NameDialog d;
  EXPECT_EQ(d.DoModal(), qevtk::IdOk);
  EXPECT_EQ(d.name, "A");
  const std::string shown =
      "dialog \"Name\"\nPRNAME: \"A\" -- \"Project name:\"\n"
      "LOCKED: \"\" [disabled]\nHello: button\n";
  const std::string first =
      "dialog \"Name\"\nPRNAME: \"\" -- \"Project name:\"\n"
      "LOCKED: \"\" [disabled]\nHello: button\n";
  // The window appears first with an empty PRNAME, then with A after `set`. The blank line adds
  // only a second prompt, and `bogus` an error and a prompt. `show` prints the window once, not
  // again before the last prompt.
  EXPECT_EQ(out.str(), first + "> " + shown +
                           "> > error: unknown action \"bogus\"; actions: tab "
                           "\"CAPTION\", set NAME \"TEXT\", choose NAME \"ITEM\", choose NAME "
                           "#POSITION, click NAME, row N, ok, cancel, show\n> " +
                           shown + "> ");
  EXPECT_TRUE(input.Failed());
}

// Unlike `bogus` above, this line parses and is refused by the dialog, so it goes through
// ActionFailed and a new NextAction call, where the window would be printed again but for the
// flag.
TEST(InteractiveInput, ARefusedActionLeavesTheErrorInSight) {
  std::istringstream in("set LOCKED \"x\"\nok\n");
  std::ostringstream out;
  const auto reader = MakePlainLineReader(in, out);
  InteractiveInput input(*reader, out, "> ");
  InstalledInput installed(input);
  NameDialog d;
  EXPECT_EQ(d.DoModal(), qevtk::IdOk);
  EXPECT_EQ(out.str(),
            "dialog \"Name\"\nPRNAME: \"\" -- \"Project name:\"\n"
            "LOCKED: \"\" [disabled]\nHello: button\n> error: \"LOCKED\" is disabled\n> ")
      << "the window is not shown again over the error";
}

TEST(InteractiveInput, EndOfInputCancels) {
  std::istringstream in("set PRNAME \"A\"\n");
  std::ostringstream out;
  const auto reader = MakePlainLineReader(in, out);
  InteractiveInput input(*reader, out);
  InstalledInput installed(input);
  NameDialog d;
  EXPECT_EQ(d.DoModal(), qevtk::IdCancel);
  // The text was set in the control, but a cancelled dialog does not carry it over into `name`.
  EXPECT_EQ(d.name, "");
}

}  // namespace
}  // namespace qevhost
