// A modeller's slips in one session script: each is said in a clear line,
// nothing is lost and the exit status tells.
#include <gtest/gtest.h>

#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

TEST(SessionMistakes, EachSlipIsSaidNothingIsLostAndTheStatusTells) {
  qev::testing::TemporaryFolder folder("session_mistakes");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox", "headview"});
  const std::string well = std::string(QEV_SOURCE_DIR) + "/examples/listings/WELL.FHD";
  const std::string saved = (folder.path() / "kept.qevp").string();
  const HostRun run = qev::testing::RunHost(
      plugins,
      "new AQUINOX\n"
      "grid 60 80 100 100\n"
      "answer file " +
          well +
          "\n"
          "layers\n"  // 4: leaves its answer
          "close\n"   // 5: unsaved
          "answer file /no/such/WELL.FHD\n"
          "command \"AQUINOX Post Proc...\"\n"  // 7: missing file
          "answer file " +
          well +
          "\n"
          "answer items 1\n"
          "command \"AQUINOX Post Proc...\"\n"  // 10: 40 x 50 on 60 x 80, no chart answer
          "save " +
          saved +
          "\n"
          "close\n");
  // The last command succeeds, yet the status is 1: a failure earlier in the session is not
  // forgotten.
  EXPECT_EQ(run.status, 1) << run.output;
  const std::string said[] = {
      "note: unused answer \"file " + well + "\" dropped",
      "error: line 5: close: the project has unsaved changes; save it first, or write close "
      "--discard",
      "dialog: /no/such/WELL.FHD: file not found; check the file name: cancelled",
      "error: line 7: the file dialog was cancelled: /no/such/WELL.FHD: file not found",
      "alert: The data sets have 40 rows and 50 columns, the grid 60 rows and 80 columns",
      "error: line 10: the one-item dialog was cancelled: no answer was queued for it",
      "saved " + saved,
  };
  std::size_t at = 0;
  for (const std::string& line : said) {
    // Each search starts where the last match was found, which checks the order as well. A missing
    // line leaves `at` alone, so the lines after it are still checked.
    const std::size_t found = run.output.find(line, at);
    EXPECT_NE(found, std::string::npos) << "in order: " << line << "\n" << run.output;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(run.output.find("error: line 12"), std::string::npos) << "saved, so closed";
}

}  // namespace
