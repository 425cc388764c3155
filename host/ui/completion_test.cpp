// What Tab offers, from the line before the cursor.
#include "host/ui/completion.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

// PRNAME is a control without entries in `choices`, so the cases can check a `choose` that has
// nothing to offer.
CompletionContext Dialog() {
  CompletionContext c;
  c.first = {"tab", "set", "choose", "click", "row", "ok", "cancel", "show"};
  c.second["tab"] = {"Project", "Misc. Controls", "Stresses/Solvers"};
  c.second["choose"] = {"STDYWEL", "PRNAME"};
  c.choices["STDYWEL"] = {"Steady stress (0)", "Time variable stress (1)"};
  return c;
}

// Each case gives the text before the cursor, then the candidates in list order, the prefix and
// the quote state. A trailing blank moves completion on to the next word, with an empty prefix.
TEST(Completion, EachWordCompletesFromWhatItsPlaceTakes) {
  struct Case {
    const char* before;
    std::vector<std::string> words;
    std::string prefix;
    bool quoted;
  };
  const Case cases[] = {
      {"", {"tab", "set", "choose", "click", "row", "ok", "cancel", "show"}, "", false},
      {"c", {"choose", "click", "cancel"}, "c", false},
      {"tab ", {"Project", "Misc. Controls", "Stresses/Solvers"}, "", false},
      // A caption with a blank is matched whole inside its quote, case aside.
      {"tab \"misc. c", {"Misc. Controls"}, "misc. c", true},
      {"tab \"Stre", {"Stresses/Solvers"}, "Stre", true},
      {"choose STDYWEL \"T", {"Time variable stress (1)"}, "T", true},
      {"choose PRNAME ", {}, "", false},
      {"ok ", {}, "", false},
  };
  for (const Case& c : cases) {
    const CompletionAt at = CompleteLine(Dialog(), c.before);
    EXPECT_FALSE(at.files) << c.before;
    EXPECT_EQ(at.words, c.words) << c.before;
    EXPECT_EQ(at.prefix, c.prefix) << c.before;
    EXPECT_EQ(at.quoted, c.quoted) << c.before;
  }
}

TEST(Completion, FileArgumentsCompleteFileNames) {
  CompletionContext c;
  c.first = {"open", "import", "answer"};
  c.fileCommands = {"open", "import"};
  c.second["import"] = {"Recharge"};
  c.second["answer"] = {"file", "items"};
  EXPECT_TRUE(CompleteLine(c, "open ex").files);
  // With no blank after it, `op` is still the first word, so it completes from the command list,
  // not from files.
  EXPECT_FALSE(CompleteLine(c, "op").files);
  // import's first argument is a layer, its second a file.
  EXPECT_EQ(CompleteLine(c, "import R").words, std::vector<std::string>{"Recharge"});
  // Two words are finished here, so the `second` list for import no longer applies and its place
  // in `fileCommands` decides.
  EXPECT_TRUE(CompleteLine(c, "import Recharge ex").files);
  // answer is not in `fileCommands`; its third word names a file only because the second is
  // exactly `file`.
  EXPECT_TRUE(CompleteLine(c, "answer file ex").files);
  EXPECT_FALSE(CompleteLine(c, "answer items ").files);
  c.filesOnly = true;
  EXPECT_TRUE(CompleteLine(c, "").files);
}

}  // namespace
}  // namespace qevhost
