// Messages that tell a modeller what to type instead: names matched without
// case, the nearest names offered, a drop-down or another tab's control
// named as such, and an edit's last line saying when an action failed.
#include <gtest/gtest.h>

#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

// The folder object outlives the host's run, because the returned HostRun is built before the
// locals are destroyed. The copied aquinox plug-in is the one plug-in a script here can use.
HostRun RunScript(const std::string& script) {
  qev::testing::TemporaryFolder folder("prompt_messages");
  return qev::testing::RunHost(qev::testing::PluginFolder(folder, {"aquinox"}), script);
}

// An empty answer from MissingInOrder means that no expected text was missed; the whole output is
// printed when one was.
void ExpectInOrder(const HostRun& run, const std::vector<std::string>& lines) {
  EXPECT_EQ(qev::testing::MissingInOrder(run.output, lines), "") << run.output;
}

TEST(PromptMessages, LayerAndParameterNamesAreMatchedWithoutCaseOrAnswerWithTheNearest) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "grid 2 3\n"
      "edit\nok\nend\n"
      "grid-values \"ibound unit1\"\n"
      "layer-value \"aquinox grid density\" \"AQUINOX GRID DENSITY\" 3\n"
      "objects \"aquinox domain outline\"\n"
      "grid-values \"IBOUND Unt1\"\n"         // 9
      "objects \"AQUINOX Domain Outlien\"\n"  // 10
      "data \"Nothing Like It\"\n");          // 11
  // Three lines fail, which makes the status 1, yet the script runs on past each of them to its
  // last line.
  EXPECT_EQ(run.status, 1) << run.output;
  ExpectInOrder(run, {
                         "edit: accepted\n1 1 1\n1 1 1\n",
                         "objects \"AQUINOX Domain Outline\": none\n",
                         "error: line 9: layer \"AQUINOX FD Grid\" has no parameter \"IBOUND "
                         "Unt1\"; nearest: \"IBOUND Unit1\", \"IBOUND Unit2\", \"IBOUND Unit3\"\n",
                         "error: line 10: no layer \"AQUINOX Domain Outlien\"; nearest: "
                         "\"AQUINOX Domain Outline\"\n",
                         "error: line 11: no layer \"Nothing Like It\"\n",
                     });
  // The ordered list tells what has to appear, not what must stay out, so the lines that name
  // things in another case are checked for errors here.
  EXPECT_EQ(run.output.find("error: line 6"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("error: line 7"), std::string::npos) << run.output;
}

TEST(PromptMessages, DialogSlipsSayWhatToTypeAndTheEditsLastLineCountsThem) {
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "edit\n"
      "set PERLEN 5\n"  // 3: on the Time tab
      "tab \"stresses/solvers\"\n"
      "click wel\n"
      "click STDYWEL\n"  // 6: a drop-down
      "tab \"Stres\"\n"  // 7
      "ok\n"
      "end\n");
  // The dialog is accepted, but failed actions still make the run's status 1.
  EXPECT_EQ(run.status, 1) << run.output;
  ExpectInOrder(
      run,
      {
          "line 3 (set PERLEN 5): no control named \"PERLEN\" on this tab; PERLEN is on the tab "
          "\"Time\" (tab \"Time\" first)\n",
          "line 6 (click STDYWEL): \"STDYWEL\" is a drop-down list: use choose STDYWEL \"ENTRY\" "
          "(or #POSITION); its entries: \"Steady stress (0)\", \"Time variable stress (1)\"\n",
          "line 7 (tab \"Stres\"): no tab \"Stres\"; nearest: \"Stresses/Solvers\"\n",
          "edit: accepted, but 3 actions failed (see the lines above)\n",
      });
  EXPECT_EQ(run.output.find("line 4"), std::string::npos) << "the tab without case" << run.output;
  EXPECT_EQ(run.output.find("line 5"), std::string::npos) << "the name without case" << run.output;
}

}  // namespace
