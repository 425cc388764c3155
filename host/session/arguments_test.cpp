/*
 * Pins down how a command line is cut into arguments and which lines are skipped, comparing whole
 * argument lists and exact error texts.
 */
#include "host/session/arguments.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

using Args = std::vector<std::string>;

TEST(SplitArguments, BlanksQuotesAndEscapes) {
  struct Case {
    const char* line;
    Args arguments;
  } cases[] = {
      {"echo a  b\tc", {"echo", "a", "b", "c"}},
      {"set PRNAME \"My model\"", {"set", "PRNAME", "My model"}},
      {R"(echo "say \"hi\"" "back\\slash")", {"echo", "say \"hi\"", "back\\slash"}},
      {R"(echo "a\nb")", {"echo", "a\\nb"}},  // only \" and \\ are escapes
      {"echo \"\"", {"echo", ""}},
      {"   ", {}},
      {"call f 1 -2.5\r", {"call", "f", "1", "-2.5"}},
  };
  for (const Case& c : cases) {
    const SplitLine split = SplitArguments(c.line);
    EXPECT_EQ(split.error, "") << c.line;
    EXPECT_EQ(split.value, c.arguments) << c.line;
  }
}

TEST(SplitArguments, BrokenQuotesAreErrorsWithTheColumn) {
  // Columns count from 1 and point at the quote concerned: here the opening one, the sixth
  // character; in the next line the closing one, the eighth, not the letter after it.
  EXPECT_EQ(SplitArguments("echo \"open").error, "unclosed quote at column 6");
  EXPECT_EQ(SplitArguments("echo \"a\"b").error, "blank expected after the quote at column 8");
}

TEST(IsSkippedLine, BlankAndCommentLines) {
  EXPECT_TRUE(IsSkippedLine(""));
  EXPECT_TRUE(IsSkippedLine(" \t"));
  EXPECT_TRUE(IsSkippedLine("  # note"));
  // A # makes a comment only where nothing but blanks stands before it.
  EXPECT_FALSE(IsSkippedLine("echo # not a comment"));
}

}  // namespace
}  // namespace qevhost
