// The prompt on a terminal through the system's line-editing library
// (its readline-compatible interface): editing, history, Tab completion.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

// clang-format off
#include <cstdio>
#include <editline/readline.h>
// clang-format on

#include "host/core/input_line.h"
#include "host/ui/line_reader.h"

namespace qevhost {
namespace {

// The library calls back without a context pointer: the words live here.
std::vector<std::string>& CompletionWords() {
  static std::vector<std::string> words;
  return words;
}

char* NextMatch(const char* text, int state) {
  static std::vector<std::string> matches;
  static std::size_t next = 0;
  if (state == 0) {
    matches = Completions(CompletionWords(), text);
    next = 0;
  }
  if (next >= matches.size()) return nullptr;
  return strdup(matches[next++].c_str());
}

char** CompleteWord(const char* text, int, int) {
  rl_attempted_completion_over = 1;  // no file names in place of commands
  return rl_completion_matches(text, &NextMatch);
}

class EditLineReader : public LineReader {
 public:
  EditLineReader() {
    rl_readline_name = "qevhost";
    rl_attempted_completion_function = &CompleteWord;
    using_history();
  }
  std::optional<std::string> ReadLine(const std::string& prompt) override {
    for (;;) {
      std::cout << std::flush;
      char* line = readline(prompt.c_str());
      if (line == nullptr) return std::nullopt;
      std::string typed = line;
      std::free(line);
      if (!TypedLineFits(typed, std::cout)) continue;
      if (typed.find_first_not_of(" \t") != std::string::npos) add_history(typed.c_str());
      return typed;
    }
  }
  void SetCompletions(std::vector<std::string> words) override {
    CompletionWords() = std::move(words);
  }
};

}  // namespace

std::unique_ptr<LineReader> MakePromptLineReader(std::istream& in, std::ostream& out) {
  if (&in == &std::cin && &out == &std::cout && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    return std::make_unique<EditLineReader>();
  return MakePlainLineReader(in, out);
}

}  // namespace qevhost
