/*
 * Checks that names carry their owner and differ from call to call, and that a name counts as
 * stale when it is well formed and its owner has ended. Real processes serve as owners: a reaped
 * child as the ended one, this process and its parent as running ones.
 */
#include "platform/system/temporary_names.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/process_ids.h"

namespace qev {
namespace {

// The number of a process that has just ended and been reaped.
int64_t EndedProcessId() {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffered output that the child copied from the test program.
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

TEST(TemporaryNamesTest, NamesCarryTheOwnerAndAreFreshEachTime) {
  const std::string first = TemporaryNameFor("model.bas");
  EXPECT_NE(first, TemporaryNameFor("model.bas"));
  // rfind from position 0 can match at the start alone, which makes this a prefix test.
  EXPECT_EQ(first.rfind(".model.bas." + std::to_string(CurrentProcessId()) + "-", 0), 0u) << first;
  EXPECT_EQ(TemporaryOwner(first), CurrentProcessId());
  EXPECT_LE(TemporaryNameFor(std::string(400, 'x')).size(), 255u);
}

TEST(TemporaryNamesTest, OnlyTemporariesOfEndedOwnersAreStale) {
  // The malformed rows, except the bare ".model.bas", carry this same ended number, so their form
  // alone keeps them from being stale.
  const std::string ended = std::to_string(EndedProcessId());
  const struct {
    std::string name;
    bool stale;
  } cases[] = {
      {".model.bas." + ended + "-3.tmp", true},
      {".a.b.c." + ended + "-12.tmp", true},
      {TemporaryNameFor("model.bas"), false},                         // this process
      {".model.bas." + std::to_string(getppid()) + "-1.tmp", false},  // running
      {"model.bas." + ended + "-3.tmp", false},                       // no leading dot
      {".model.bas." + ended + ".tmp", false},                        // no serial
      {".model.bas.x" + ended + "-3.tmp", false},
      {".model.bas." + ended + "-3.tmpx", false},
      {"." + ended + "-3.tmp", false},
      {".model.bas", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStaleTemporary(c.name), c.stale) << c.name;
}

}  // namespace
}  // namespace qev
