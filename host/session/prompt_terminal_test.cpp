// The prompt as a person at a terminal meets it (a pseudo-terminal: Ctrl-C,
// Ctrl-D and Tab are keys), and the two output streams a shell can part.
#include <gtest/gtest.h>

#include "platform/system/shell_command.h"
#include "testing/file_text.h"
#include "testing/qevhost_process.h"
#include "testing/qevhost_run.h"

namespace {

using qev::testing::QevhostOptions;
using qev::testing::QevhostProcess;

// The folder is declared before the plug-in path because members are initialised in that order and
// the path is built from the folder. GoogleTest makes a new fixture for each test, so the tests
// share no files.
class PromptAtATerminal : public ::testing::Test {
 protected:
  qev::testing::TemporaryFolder folder{"prompt_terminal"};
  std::filesystem::path plugins = qev::testing::PluginFolder(folder, {"aquinox"});
};

// Keys are sent only after the output shows the state they are meant for; sent earlier, they could
// reach the program while it is still busy with the line before.
TEST_F(PromptAtATerminal, CtrlCDropsTheLineAndCtrlDOverUnsavedChangesAsks) {
  QevhostOptions options;
  options.terminal = true;
  QevhostProcess host({"--plugins", plugins.string()}, options);
  ASSERT_TRUE(host.WaitFor("qevhost> ")) << host.output();
  host.Send("new AQUINOX\ngrid 2 2\necho made\n");
  // The terminal ends lines with \r\n. A prompt right after the echoed word shows that the command
  // is done and the next line is awaited.
  ASSERT_TRUE(host.WaitFor("made\r\nqevhost> ")) << host.output();
  // A printed prompt does not yet prove that the line editor is reading, and the control byte
  // below has to arrive there as a key.
  ASSERT_TRUE(host.WaitForLineEditor());
  host.Send("echo partial");
  // Byte 3 is Ctrl-C. The line typed so far has no newline, so it is dropped without being run.
  host.Send("\x03");
  ASSERT_TRUE(host.WaitFor("^C\r\nqevhost> ")) << host.output();
  host.Send("echo fresh\n");
  ASSERT_TRUE(host.WaitFor("fresh\r\nqevhost> ")) << host.output();
  // Had the dropped text stayed in the editor, the next line would have read "echo partialecho
  // fresh".
  EXPECT_EQ(host.output().find("partialecho"), std::string::npos) << host.output();

  ASSERT_TRUE(host.WaitForLineEditor());
  // Byte 4 is Ctrl-D, pressed on an empty line. The project was made by "new" and never saved, so
  // the prompt asks before it ends.
  host.Send("\x04");
  ASSERT_TRUE(host.WaitFor("the project has unsaved changes; quit and lose them? [y/N] "))
      << host.output();
  host.Send("n\n");
  ASSERT_TRUE(host.WaitFor("quit: kept the project")) << host.output();
  ASSERT_TRUE(host.WaitFor("qevhost> ")) << host.output();
  // A command that still runs proves that the answer "n" kept the session going, not just that a
  // message was printed.
  host.Send("echo still here\n");
  ASSERT_TRUE(host.WaitFor("still here\r\nqevhost> ")) << host.output();
  ASSERT_TRUE(host.WaitForLineEditor());
  host.Send("\x04");
  ASSERT_TRUE(host.WaitFor("[y/N] ")) << host.output();
  host.Send("y\n");
  EXPECT_EQ(host.Finish(), 0) << host.output();
}

// In most steps one string holds the start of a word, a Tab and a newline, so the completed line
// is run at once and its printed result shows what the Tab filled in.
TEST_F(PromptAtATerminal, TabCompletesTabCaptionsEntriesAndLayersButNoTabsWord) {
  QevhostOptions options;
  options.terminal = true;
  QevhostProcess host({"--plugins", plugins.string()}, options);
  host.Send("new AQUINOX\nedit\n");
  ASSERT_TRUE(host.WaitFor("edit> ")) << host.output();
  host.Send("tab \"misc. c\t\n");  // a caption with a blank, case aside
  ASSERT_TRUE(host.WaitFor("[Misc. Controls]")) << host.output();
  ASSERT_TRUE(host.WaitFor("edit> ")) << host.output();
  host.Send("tab \"Stre\t\n");
  ASSERT_TRUE(host.WaitFor("[Stresses/Solvers]")) << host.output();
  ASSERT_TRUE(host.WaitFor("edit> ")) << host.output();
  host.Send("click WE\t\n");
  ASSERT_TRUE(host.WaitFor("edit> ")) << host.output();
  // One entry of the list begins with T, so a single letter is enough; the answer shows the
  // entry's text and its position, #1.
  host.Send("choose STDYWEL \"T\t\n");
  ASSERT_TRUE(host.WaitFor("STDYWEL: \"Time variable stress (1)\" #1")) << host.output();
  ASSERT_TRUE(host.WaitFor("edit> ")) << host.output();
  // "tabs" heads the dialog's printout but is no action: only "tab" completes.
  host.Send("tab\t");
  ASSERT_TRUE(host.WaitFor("tab ")) << host.output();
  ASSERT_TRUE(host.WaitForLineEditor());
  // No newline followed the Tab, so the completed word is still on the line. Ctrl-C clears it, or
  // "cancel" would be added to it.
  host.Send("\x03");
  ASSERT_TRUE(host.WaitFor("^C\r\nedit> ")) << host.output();
  host.Send("cancel\n");
  ASSERT_TRUE(host.WaitFor("edit: cancelled")) << host.output();
  host.Send("objects \"aquinox dom\t\n");
  ASSERT_TRUE(host.WaitFor("objects \"AQUINOX Domain Outline\": none")) << host.output();
  // The new project is unsaved; with --discard the program ends without the question that Ctrl-D
  // raises in the test above.
  host.Send("quit --discard\n");
  EXPECT_EQ(host.Finish(), 0) << host.output();
  // Searched after the program has ended, so the text covers every completion of the session.
  EXPECT_EQ(host.output().find("tabs "), std::string::npos) << host.output();
}

TEST(OutputStreams, ErrorsGoToStandardErrorTheRestToStandardOutput) {
  qev::testing::TemporaryFolder folder("output_streams");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox"});
  const auto script = folder.path() / "streams.qev";
  qev::testing::WriteFile(script, "echo first\nnope\nnew AQUINOX\nedit\nclick Nothing\nok\nend\n");
  const std::string host = qev::ShellQuoted(std::string(QEV_BUILD_DIR) + "/bin/qevhost") +
                           " --plugins " + qev::ShellQuoted(plugins.string()) + " " +
                           qev::ShellQuoted(script.string());
  const qev::ShellRun out = qev::RunShellCommand(host + " 2>/dev/null");
  // The order of the redirections matters: standard error first takes over the captured output,
  // and then standard output is thrown away. The other way round, both would be lost.
  const qev::ShellRun errors = qev::RunShellCommand(host + " 2>&1 >/dev/null");
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.output.find("error"), std::string::npos) << out.output;
  EXPECT_NE(out.output.find("first\n"), std::string::npos) << out.output;
  // The edit's closing line is a result and goes to standard output, while the message for the
  // failed action goes to standard error.
  EXPECT_NE(out.output.find("edit: accepted, but 1 action failed"), std::string::npos)
      << out.output;
  // Compared as a whole, so one more line on standard error, such as a greeting, would fail the
  // test.
  EXPECT_EQ(errors.output,
            "error: line 2: unknown command \"nope\" (try help)\n"
            "line 5 (click Nothing): no control named \"Nothing\"\n");
}

}  // namespace
