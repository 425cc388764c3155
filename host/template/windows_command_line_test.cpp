/*
 * Checks the quoting against fixed expected texts, first for single arguments and then for whole
 * command lines, with and without arguments.
 */
#include "host/template/windows_command_line.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

TEST(QuoteWindowsArgument, GivesBackEachArgumentAsTheRuntimeSplitsIt) {
  // In the case with two backslashes before a quote, five come out: four stand for the two, and
  // the fifth escapes the quote. The tab case is quoted but its tab stays as it is.
  struct Case {
    const char* argument;
    const char* quoted;
  } cases[] = {
      {"plain", "plain"},
      {"C:\\Models\\run.exe", "C:\\Models\\run.exe"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\My Models\\", "\"C:\\My Models\\\\\""},
      {"a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
      {"tab\there", "\"tab\there\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteWindowsArgument(c.argument), c.quoted) << c.argument;
}

TEST(WindowsCommandLine, QuotesTheProgramAndEveryArgument) {
  EXPECT_EQ(WindowsCommandLine("C:\\Program Files\\m.exe", {"USERSPEC.nam", "a b"}),
            "\"C:\\Program Files\\m.exe\" USERSPEC.nam \"a b\"");
  EXPECT_EQ(WindowsCommandLine("m.exe", {}), "m.exe");
}

}  // namespace
}  // namespace qevhost
