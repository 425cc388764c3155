// A table of damaged texts, each with the line its error must name and a
// piece of the message, shared by the tests of the host's text readers.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

namespace qevhost::testing {

struct MalformedText {
  const char* what;
  std::string text;
  int line;  // 0: any line
  const char* message;
};

template <class Read>
void ExpectEachNamesItsLine(std::span<const MalformedText> cases, Read read) {
  for (const MalformedText& c : cases) {
    auto parsed = read(c.text);
    ASSERT_FALSE(parsed.ok()) << c.what;
    if (c.line != 0) {
      EXPECT_EQ(parsed.error->line, c.line) << c.what << ": " << parsed.error->Describe();
    }
    EXPECT_THAT(parsed.error->message, ::testing::HasSubstr(c.message))
        << c.what << ": " << parsed.error->Describe();
  }
}

}  // namespace qevhost::testing
