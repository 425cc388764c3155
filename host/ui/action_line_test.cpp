/*
 * Runs ParseActionLine over tables of lines: accepted ones are compared with the action field by
 * field, refused ones with the exact reason. Both tables include pairs that differ only in
 * quoting, or cases where quoting alone decides the result.
 */
#include "host/ui/action_line.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

using qevtk::ActionKind;

// One accepted line and the action expected from it. A position of -1 stands for a line that sets
// none, so row 0 remains distinct from it.
struct Parsed {
  const char* line;
  ActionKind kind;
  const char* target;
  const char* text;
  int position;
};

TEST(ActionLine, EveryForm) {
  const Parsed cases[] = {
      {"tab \"Output Files\"", ActionKind::SelectTab, "Output Files", "", -1},
      {"set PRNAME \"My \\\"big\\\" C:\\\\ project\"", ActionKind::SetText, "PRNAME",
       "My \"big\" C:\\ project", -1},
      {"  set\tHEADING1 \"\"  ", ActionKind::SetText, "HEADING1", "", -1},
      {"set NPER 12", ActionKind::SetText, "NPER", "12", -1},
      {"set PATH \"C:\\data\"", ActionKind::SetText, "PATH", "C:\\data", -1},
      {"choose ITMUNI \"Days (4)\"", ActionKind::Choose, "ITMUNI", "Days (4)", -1},
      {"choose ITMUNI #4", ActionKind::Choose, "ITMUNI", "", 4},
      {"choose ITMUNI \"#4\"", ActionKind::Choose, "ITMUNI", "#4", -1},
      {"click #1120", ActionKind::Click, "#1120", "", -1},
      {"click \"Solute Transport \"", ActionKind::Click, "Solute Transport ", "", -1},
      {"row 0", ActionKind::SelectRow, "", "", 0},
      {"ok", ActionKind::Ok, "", "", -1},
      {"cancel", ActionKind::Cancel, "", "", -1},
      {"show\r", ActionKind::Show, "", "", -1},
  };
  for (const Parsed& c : cases) {
    auto parsed = ParseActionLine(c.line);
    // The streamed message is evaluated only when the assertion fails, and then the variant does
    // hold the string it reads.
    ASSERT_TRUE(std::holds_alternative<qevtk::Action>(parsed))
        << c.line << ": " << std::get<std::string>(parsed);
    const auto& a = std::get<qevtk::Action>(parsed);
    EXPECT_EQ(a.kind, c.kind) << c.line;
    EXPECT_EQ(a.target, c.target) << c.line;
    EXPECT_EQ(a.text, c.text) << c.line;
    EXPECT_EQ(a.position, c.position) << c.line;
  }
}

TEST(ActionLine, MalformedLinesSayWhy) {
  // The number cases cover a sign, a word, a quoted digit and 99999999999, which does not fit an
  // int.
  const std::pair<const char*, const char*> cases[] = {
      {"set PRNAME \"open", "a quoted argument is not closed"},
      {"set PRNAME \"a\"b", "a quoted argument must be followed by a blank"},
      {"set PRNAME", "use: set NAME \"TEXT\""},
      {"ok now", "use: ok"},
      {"row -1", "not a row number: -1"},
      {"row two", "not a row number: two"},
      {"row \"1\"", "not a row number: 1"},
      {"choose X #x", "not a position: #x"},
      {"choose X #99999999999", "not a position: #99999999999"},
      {"   ", "no action"},
  };
  for (const auto& [line, reason] : cases) {
    auto parsed = ParseActionLine(line);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
    EXPECT_EQ(std::get<std::string>(parsed), reason) << line;
  }
  auto unknown = ParseActionLine("press OK");
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the summary free to change.
  EXPECT_EQ(std::get<std::string>(unknown).rfind("unknown action \"press\"; actions: tab", 0), 0u);
}

}  // namespace
}  // namespace qevhost
