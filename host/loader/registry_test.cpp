/*
 * Exercises the registry against real libraries from the build folder: one working plug-in, and
 * fixtures that each fail at a different stage of loading. The tests check the printed records,
 * the reasons given and that failed loads leave the registry unchanged.
 */
#include "host/loader/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/system/dynamic_library.h"

namespace qevhost {
namespace {

const std::string kBuild = QEV_BUILD_DIR;
const std::string kSuffix = qev::kLibrarySuffix;

// The expected texts pin the exact print format as well as the decoded values and their order.
TEST(PluginRegistry, LoadsVecstoreAndPrintsItsRecords) {
  PluginRegistry registry;
  ASSERT_EQ(registry.Load(kBuild + "/plugins/vecstore" + kSuffix), "");
  ASSERT_EQ(registry.registrations().size(), 4u);
  EXPECT_EQ(FormatRegistration(registry.registrations()[0]),
            "vecstore 1 function \"vecstoreInit\" version=2 flags=8 result=48 args=(Count:32) "
            "extra=0 project=\"\"");
  EXPECT_EQ(FormatRegistration(registry.registrations()[1]),
            "vecstore 2 function \"vecstoreDispose\" version=2 flags=8 result=48 args=() extra=0 "
            "project=\"\"");
  EXPECT_EQ(FormatRegistration(registry.registrations()[2]),
            "vecstore 3 function \"vecstoreSet\" version=2 flags=8 result=48 "
            "args=(Index:32, Value:48) extra=0 project=\"\"");
  ASSERT_NE(registry.FindFunction("vecstoreGet"), nullptr);
  EXPECT_EQ(registry.FindFunction("vecstoreGet")->argumentNames.at(0), "Index");
  // Differs only in the case of one letter, which shows that lookup is case-sensitive.
  EXPECT_EQ(registry.FindFunction("vecstoreget"), nullptr);
  // A second load of the same file must be refused and leave the record count at 4.
  EXPECT_NE(registry.Load(kBuild + "/plugins/vecstore" + kSuffix).find("already loaded"),
            std::string::npos);
  EXPECT_EQ(registry.registrations().size(), 4u);
}

TEST(PluginRegistry, BrokenPluginsGiveOneLineReasonsAndAddNothing) {
  // Written at run time: a file that exists and has the right suffix but cannot be opened as a
  // library, so it gets past the file check.
  const std::string text = kBuild + "/tests/fixtures/not_a_library" + kSuffix;
  std::ofstream(text) << "just text\n";
  struct Case {
    std::string path;
    std::string reason;
  } cases[] = {
      {kBuild + "/tests/fixtures/missing" + kSuffix, "no such file"},
      {text, "not a loadable library"},
      {kBuild + "/tests/fixtures/broken_no_entry" + kSuffix, "no GetQEVFunctions"},
      {kBuild + "/tests/fixtures/broken_unknown_kind" + kSuffix,
       "record 1: unknown record kind 77"},
      {kBuild + "/tests/fixtures/broken_negative_count" + kSuffix, "a count of -3"},
      {kBuild + "/tests/fixtures/broken_absurd_count" + kSuffix, "a count of 1073741824"},
      {kBuild + "/tests/fixtures/broken_null_entry" + kSuffix, "record 1: null"},
  };
  // One registry serves all cases, so the final check for emptiness covers every failure at once.
  PluginRegistry registry;
  for (const Case& c : cases) {
    const std::string reason = registry.Load(c.path);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
  }
  EXPECT_TRUE(registry.registrations().empty());
}

TEST(PluginRegistry, LoadDirectoryGoesInNameOrderAndReportsEachFailure) {
  PluginRegistry registry;
  const auto failures = registry.LoadDirectory(kBuild + "/tests/fixtures");
  // A lower bound, because the text file written by the test above may also be in the folder,
  // depending on which tests have run.
  EXPECT_GE(failures.size(), 5u);
  // "broken_absurd_count" sorts ahead of the other fixtures named above, so coming first shows the
  // name order.
  EXPECT_NE(failures.front().find("broken_absurd_count"), std::string::npos);
  EXPECT_EQ(registry.LoadDirectory(kBuild + "/no/such/folder").size(), 1u);
}

}  // namespace
}  // namespace qevhost
