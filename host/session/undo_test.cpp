// undo and redo as a modeller uses them, and the bound on what they keep.
#include <gtest/gtest.h>

#include "host/session/undo_history.h"
#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

HostRun RunScript(const std::string& script) {
  qev::testing::TemporaryFolder folder("undo");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox"});
  return qev::testing::RunHost(plugins,
                               "new AQUINOX\ngrid 4 4 10 10\nedit\ntab \"Stresses/Solvers\"\n"
                               "click WEL\nok\nend\nsave " +
                                   (folder.path() / "site.qevp").string() + "\n" + script);
}

TEST(Undo, TakesBackAnyNumberOfStepsAndRedoBringsThemBack) {
  const HostRun run = RunScript(
      "object \"Wells Unit1\" point 5 5\n"
      "grid 2 3\n"
      "undo\n"
      "eval int \"NumRows()\"\n"
      "undo\n"
      "objects \"Wells Unit1\"\n"
      "redo\n"
      "objects \"Wells Unit1\"\n"
      "redo\n"
      "eval int \"NumRows()\"\n"
      "redo\n"  // nothing left to redo
      "undo\nundo\nundo\nundo\n"
      "undo\n"  // back at the new project
      "eval int \"NumRows()\"\n"
      "redo\n"
      "object \"Wells Unit1\" point 1 1\n"  // no layer yet: changes nothing
      "redo\n"
      "layer-value \"Wells Unit1\" \"Stress1\" 7\n"
      "redo\n");  // a new change forgets what was undone
  // Some lines are meant to fail, and one failed line is enough for status 1. The script still
  // runs to its end, as the later expectations show.
  EXPECT_EQ(run.status, 1) << run.output;
  const std::vector<std::string> said = {
      "undo: took back \"grid 2 3\" (3 more to undo, 1 to redo)\n4\n",
      "undo: took back \"object \"Wells Unit1\" point 5 5\" (2 more to undo, 2 to redo)\n"
      "objects \"Wells Unit1\": none\n",
      "redo: did again \"object \"Wells Unit1\" point 5 5\" (3 more to undo, 1 to redo)\n"
      "object 1 point 1 vertex x 5..5 y 5..5\n",
      "redo: did again \"grid 2 3\" (4 more to undo, 0 to redo)\n2\n",
      "error: line 19: redo: nothing was undone since the last change\n",
      "undo: took back \"grid 4 4 10 10\" (0 more to undo, 4 to redo)\n",
      "error: line 24: undo: nothing to take back since the project was made or opened\n0\n",
      "redo: did again \"grid 4 4 10 10\" (1 more to undo, 3 to redo)\n",
      "error: line 27: no layer \"Wells Unit1\"",
      "redo: did again \"edit\" (2 more to undo, 2 to redo)\n",
      "error: line 30: redo: nothing was undone since the last change\n",
  };
  // The texts must turn up in this order, so the counts follow the two stacks: four steps are made
  // in all, and the first undo leaves 3 and 1.
  EXPECT_EQ(qev::testing::MissingInOrder(run.output, said), "") << run.output;
}

TEST(Undo, CloseAndQuitAskOverEveryUnsavedChangeAndNotAtTheSavedState) {
  // A drawn object is an unsaved change (close refused), undone it is not.
  const HostRun run = RunScript(
      "object \"Wells Unit1\" point 5 5\n"
      "close\n"  // 10
      "undo\n"
      "close\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("error: line 10: close: the project has unsaved changes"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("error: line 12"), std::string::npos) << run.output;

  // The other direction: undo reaches the saved state and redo leaves it again, so quit has to
  // ask.
  const HostRun redone = RunScript(
      "layer-value \"Wells Unit1\" \"Stress1\" 7\n"
      "undo\nredo\n"
      "quit\n");  // 12
  EXPECT_NE(redone.output.find("error: line 12: quit: the project has unsaved changes"),
            std::string::npos)
      << redone.output;
}

TEST(UndoHistory, KeepsAtMostItsStepsAndBytesDroppingTheOldestFirst) {
  qevhost::UndoHistory steps(3, 1000);
  // Five records under a bound of three leave states 2, 3 and 4.
  for (int i = 0; i < 5; ++i) steps.Record("state " + std::to_string(i), "c");
  EXPECT_EQ(steps.undoSteps(), 3u);
  EXPECT_EQ(steps.Undo("now")->state, "state 4");
  // Undo moves an entry over to redo, 2 and 1 here, so the sum stays at the bound.
  EXPECT_EQ(steps.undoSteps() + steps.redoSteps(), 3u);

  qevhost::UndoHistory bytes(100, 25);
  // Two states make 20 bytes; a third makes 30, over 25, so the oldest goes each time and "c" and
  // "d" remain.
  for (int i = 0; i < 4; ++i) bytes.Record(std::string(10, char('a' + i)), "c");
  EXPECT_EQ(bytes.undoSteps(), 2u);
  EXPECT_LE(bytes.bytes(), 25u);
  EXPECT_EQ(bytes.Undo("x")->state, std::string(10, 'd'));
  EXPECT_EQ(bytes.Undo("x")->state, std::string(10, 'c'));
  EXPECT_FALSE(bytes.Undo("x"));
  // One state over the bound alone empties the history.
  EXPECT_FALSE(bytes.Record(std::string(26, 'z'), "c"));
  // The two "x" states kept for redo must go as well, and their bytes with them.
  EXPECT_EQ(bytes.undoSteps() + bytes.redoSteps(), 0u);
  EXPECT_EQ(bytes.bytes(), 0u);
}

}  // namespace
