/*
 * Runs fixed tables of texts through the quoting functions and compares the exact bytes that come
 * back. One table sets the rules side by side, a second looks at the cut, and a last test joins
 * lists. The expected values are C++ literals, so the literal's own escapes lie on top of the ones
 * tested: "\\\"" stands for a backslash and a quote.
 */
#include "platform/system/quoting.h"

#include <gtest/gtest.h>

namespace qev {
namespace {

struct Case {
  std::string_view text;
  std::string_view plain, backslash, lineFeedsAndTabs, sh;
};

// One row a text, one column a rule: what each rule escapes, and what none does.
TEST(QuotingTest, EachRuleEscapesOnlyItsOwnBytes) {
  using namespace std::string_view_literals;
  // The row with a NUL needs sv literals: a string_view made from a plain literal ends at the
  // first NUL and would hold just "nul".
  const Case cases[] = {
      {"", "\"\"", "\"\"", "\"\"", "''"},
      {"Layer 1", "\"Layer 1\"", "\"Layer 1\"", "\"Layer 1\"", "'Layer 1'"},
      {"say \"hi\"", "\"say \"hi\"\"", "\"say \\\"hi\\\"\"", "\"say \\\"hi\\\"\"", "'say \"hi\"'"},
      {"C:\\dir\\", "\"C:\\dir\\\"", "\"C:\\\\dir\\\\\"", "\"C:\\\\dir\\\\\"", "'C:\\dir\\'"},
      {"it's", "\"it's\"", "\"it's\"", "\"it's\"", "'it'\\''s'"},
      {"a\nb\tc\rd", "\"a\nb\tc\rd\"", "\"a\nb\tc\rd\"", "\"a\\nb\\tc\rd\"", "'a\nb\tc\rd'"},
      {"nul\0inside"sv, "\"nul\0inside\""sv, "\"nul\0inside\""sv, "\"nul\0inside\""sv,
       "'nul\0inside'"sv},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedPlain(c.text), c.plain) << c.text;
    EXPECT_EQ(QuotedBackslashEscaped(c.text), c.backslash) << c.text;
    // The limit of 100 is above the length of every row, so no cut interferes with the escapes.
    EXPECT_EQ(QuotedEscapingLineFeedsAndTabs(c.text, 100), c.lineFeedsAndTabs) << c.text;
    EXPECT_EQ(QuotedForSh(c.text), c.sh) << c.text;
  }
}

// The cut counts the text's bytes, not the escapes written for them.
TEST(QuotingTest, LongTextsAreCutAtTheLimitWithDotsInsideTheQuotes) {
  // At limit 4 "abcd" stays whole and "abcde" loses its last byte; four line feeds are kept as
  // eight written bytes.
  const struct {
    std::string_view text;
    std::size_t limit;
    std::string_view plain, lineFeedsAndTabs;
  } cases[] = {
      {"abcd", 4, "\"abcd\"", "\"abcd\""},
      {"abcde", 4, "\"abcd...\"", "\"abcd...\""},
      {"\n\n\n\n\n", 4, "\"\n\n\n\n...\"", "\"\\n\\n\\n\\n...\""},
      {"abc", 0, "\"...\"", "\"...\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuotedPlainCut(c.text, c.limit), c.plain) << c.text;
    EXPECT_EQ(QuotedEscapingLineFeedsAndTabs(c.text, c.limit), c.lineFeedsAndTabs) << c.text;
  }
}

TEST(QuotingTest, ListsJoinPlainQuotedTexts) {
  EXPECT_EQ(QuotedPlainList({}), "");
  EXPECT_EQ(QuotedPlainList({"wells"}), "\"wells\"");
  EXPECT_EQ(QuotedPlainList({"a", "", "b \"c\""}), "\"a\", \"\", \"b \"c\"\"");
}

}  // namespace
}  // namespace qev
