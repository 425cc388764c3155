// Runs the qevhost program on small scripts, as a user would.
#include <gtest/gtest.h>

#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

// The folder and the plug-ins are static: set up on the first call and shared by the tests that
// use this helper.
HostRun RunHost(const std::string& script) {
  static qev::testing::TemporaryFolder folder("session_test");
  static const auto plugins = qev::testing::PluginFolder(folder, {"vecstore"});
  return qev::testing::RunHost(plugins, script);
}

// The whole output is compared, so the comment line and the empty line must print nothing. The two
// blanks after "done" come out as one, since echo gets separate words, while the quoted blanks
// belong to a single word.
TEST(Session, ListsRegistrationsAndCallsFunctions) {
  const HostRun run = RunHost(
      "# vecstore from its folder\n"
      "registrations\n"
      "\n"
      "call vecstoreInit 5\n"
      "call vecstoreSet 4 2.5\n"
      "call vecstoreGet 4\n"
      "echo done  \"with blanks\"\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "vecstore 1 function \"vecstoreInit\" version=2 flags=8 result=48 args=(Count:32) "
            "extra=0 project=\"\"\n"
            "vecstore 2 function \"vecstoreDispose\" version=2 flags=8 result=48 args=() extra=0 "
            "project=\"\"\n"
            "vecstore 3 function \"vecstoreSet\" version=2 flags=8 result=48 "
            "args=(Index:32, Value:48) extra=0 project=\"\"\n"
            "vecstore 4 function \"vecstoreGet\" version=2 flags=8 result=48 args=(Index:32) "
            "extra=0 project=\"\"\n"
            "result = 0\n"
            "result = 0\n"
            "result = 2.5\n"
            "done with blanks\n");
}

TEST(Session, BadLinesNameTheirLineAndTheSessionGoesOn) {
  const HostRun run = RunHost(
      "frobnicate\n"
      "call nosuch 1\n"
      "call vecstoreInit\n"
      "call vecstoreInit x\n"
      "trace sideways\n"
      "echo \"unclosed\n"
      "load /no/such.so\n"
      "echo still here\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output,
            "error: line 1: unknown command \"frobnicate\" (try help)\n"
            "error: line 2: unknown function \"nosuch\"\n"
            "error: line 3: vecstoreInit takes 1 arguments, not 0\n"
            "error: line 4: vecstoreInit: argument 1 (Count) wants an integer, not \"x\"\n"
            "error: line 5: trace takes on or off\n"
            "error: line 6: unclosed quote at column 6\n"
            "error: line 7: cannot load /no/such.so: no such file\n"
            "still here\n");
}

// A failing "edit" shows how the prompt differs from a script. Here Dispatch gathers no block, so
// "echo after" is still a command of its own; in a script, the lines after "edit" would be read as
// its body up to "end".
TEST(Session, APersonAtThePromptGetsHelpAndErrorsThatNeverEndTheSession) {
  static qev::testing::TemporaryFolder folder("session_prompt");
  static const auto plugins = qev::testing::PluginFolder(folder, {"vecstore"});
  const HostRun run = qev::testing::RunHost(plugins,
                                            "help\n"
                                            "frobnicate\n"
                                            "call vecstoreInit 2\n"
                                            "edit\n"
                                            "echo after\n"
                                            "quit\n"
                                            "echo never\n",
                                            "", true);
  EXPECT_EQ(run.status, 1);
  // Prompts and help text are mixed into this output, so the test looks for pieces of it rather
  // than comparing the whole.
  EXPECT_NE(run.output.find("qevhost> "), std::string::npos);
  EXPECT_NE(run.output.find("  load PATH"), std::string::npos) << "help lists the commands";
  EXPECT_NE(run.output.find("error: line 2: unknown command \"frobnicate\""), std::string::npos);
  EXPECT_NE(run.output.find("result = 0"), std::string::npos);
  EXPECT_NE(run.output.find("error: line 4: no project is open"), std::string::npos);
  EXPECT_NE(run.output.find("after"), std::string::npos);
  // The word must be absent from the entire output, so the help text may not contain it either.
  EXPECT_EQ(run.output.find("never"), std::string::npos) << "quit ends the session";
}

TEST(Session, TracePrintsServiceCalls) {
  // vecstore calls no service; the trace shows nothing until a plug-in does.
  const HostRun run = RunHost("trace on\ncall vecstoreGet 0\ntrace off\n");
  EXPECT_EQ(run.status, 0);
  // Switching the trace on and off prints nothing itself, which leaves only the result of the
  // call.
  EXPECT_EQ(run.output, "result = 0\n");
}

}  // namespace
