// What Tab completes at a prompt, worked out from the line before the cursor:
// the first word from a list (commands, or a dialog's actions), later words
// by what the first word takes (tab captions, control names, a drop-down's
// entries, file names). Kept apart from the line-editing library so that it
// can be tested without a terminal.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

struct CompletionContext {
  std::vector<std::string> first;  // the first word of a line
  // The second word, by the first ("tab": captions; "set", "click": controls).
  std::map<std::string, std::vector<std::string>> second;
  // The third word of "choose NAME": the entries of drop-down NAME.
  std::map<std::string, std::vector<std::string>> choices;
  // First words whose arguments name files ("open", "save", "import", ...),
  // but for a second word `second` gives.
  std::set<std::string> fileCommands;
  bool filesOnly = false;  // every word is a file name (a file dialog's question)
};

struct CompletionAt {
  bool files = false;              // complete file names, not words
  std::vector<std::string> words;  // the candidates, whole (case aside, they start with prefix)
  std::string prefix;              // what is typed of the word, after an opening quote
  bool quoted = false;             // the word was opened with a double quote
};

// `before`: the line up to the cursor.
CompletionAt CompleteLine(const CompletionContext& context, std::string_view before);

// The words of `words` that start with `prefix`, case aside.
std::vector<std::string> Completions(const std::vector<std::string>& words,
                                     const std::string& prefix);

}  // namespace qevhost
