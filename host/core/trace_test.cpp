#include "host/core/trace.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

TEST(TraceText, QuotedEscapedAndCutWithoutReadingPastTheCut) {
  EXPECT_EQ(TraceText(nullptr), "null");
  EXPECT_EQ(TraceText("a \"b\"\n\tc\\", 60), "\"a \\\"b\\\"\\n\\tc\\\\\"");
  EXPECT_EQ(TraceText("abcd", 4), "\"abcd\"");
  // No NUL after the fifth byte: a reader that looks past the cut overruns.
  const char unterminated[5] = {'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(TraceText(unterminated, 4), "\"abcd...\"");
}

}  // namespace
}  // namespace qevhost
