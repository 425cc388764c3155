// The prompt on a terminal through the system's line-editing library
// (its readline-compatible interface): editing, history, Tab completion.
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

// clang-format off
#include <cstdio>
#include <editline/readline.h>
// clang-format on

#include "host/core/console_interrupt.h"
#include "host/core/input_line.h"
#include "host/ui/line_reader.h"

namespace qevhost {
namespace {

// The library calls back without a context pointer: the context lives here.
CompletionContext& Context() {
  static CompletionContext context;
  return context;
}

// The library replaces only its own word (from the last blank or quote);
// a caption with blanks ("Misc. Controls") was matched whole, so each match
// gives only what follows what the library sees as typed.
std::vector<std::string>& Matches() {
  static std::vector<std::string> matches;
  return matches;
}

char* NextMatch(const char*, int state) {
  static std::size_t next = 0;
  if (state == 0) next = 0;
  if (next >= Matches().size()) return nullptr;
  return strdup(Matches()[next++].c_str());
}

char** CompleteWord(const char* text, int, int) {
  rl_attempted_completion_over = 1;
  const std::string before(rl_line_buffer, static_cast<std::size_t>(rl_point));
  const CompletionAt at = CompleteLine(Context(), before);
  if (at.files) {
    rl_completion_append_character = ' ';
    return rl_completion_matches(text, &rl_filename_completion_function);
  }
  const std::size_t seen = std::strlen(text);
  const std::size_t hidden = at.prefix.size() > seen ? at.prefix.size() - seen : 0;
  Matches().clear();
  for (const std::string& word : at.words) Matches().push_back(word.substr(hidden));
  rl_completion_append_character = at.quoted ? '"' : ' ';
  if (Matches().empty()) return nullptr;
  return rl_completion_matches(text, &NextMatch);
}

// Waits for a key with Ctrl-C blocked but while waiting, so that one that
// came just before the wait ends it as surely as one during it.
bool KeyComes(int fd) {
  sigset_t interrupts, previous;
  sigemptyset(&interrupts);
  sigaddset(&interrupts, SIGINT);
  sigaddset(&interrupts, SIGQUIT);
  pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
  pollfd key{fd, POLLIN, 0};
  int ready = 0;
  while (!InterruptRequested() && (ready = ppoll(&key, 1, nullptr, &previous)) < 0 &&
         errno == EINTR) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return !InterruptRequested() && ready > 0;
}

// The library's own reader resumes a read that Ctrl-C ended; this one ends
// the line there.
int ReadKey(FILE* in) {
  for (;;) {
    if (!KeyComes(fileno(in))) return EOF;
    unsigned char key = 0;
    const ssize_t n = read(fileno(in), &key, 1);
    if (n == 1) return key;
    if (n < 0 && errno == EINTR && !InterruptRequested()) continue;
    return EOF;
  }
}

class EditLineReader : public LineReader {
 public:
  EditLineReader() {
    rl_readline_name = "qevhost";
    rl_attempted_completion_function = &CompleteWord;
    // A quote starts a word too, so a quoted caption completes after it.
    rl_basic_word_break_characters = " \t\"";
    // The session's own handlers take Ctrl-C; the library's would re-send
    // the signal to the whole process group.
    rl_catch_signals = 0;
    rl_getc_function = &ReadKey;
    using_history();
  }
  std::optional<std::string> ReadLine(const std::string& prompt) override {
    for (;;) {
      std::cout << std::flush;
      char* line = nullptr;
      for (;;) {
        TakeInterrupt();
        {
          InterruptibleReads interruptible;
          line = readline(prompt.c_str());
        }
        if (!TakeInterrupt()) break;
        // Ctrl-C: the line typed so far is dropped, a fresh prompt shown.
        std::free(line);
        std::cout << "^C\n" << std::flush;
      }
      if (line == nullptr) return std::nullopt;
      std::string typed = line;
      std::free(line);
      if (!TypedLineFits(typed, std::cout)) continue;
      if (typed.find_first_not_of(" \t") != std::string::npos) add_history(typed.c_str());
      return typed;
    }
  }
  bool ReadsPastEnd() const override { return true; }
  void SetCompletions(CompletionContext context) override { Context() = std::move(context); }
};

}  // namespace

std::unique_ptr<LineReader> MakePromptLineReader(std::istream& in, std::ostream& out) {
  if (&in == &std::cin && &out == &std::cout && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    return std::make_unique<EditLineReader>();
  return MakePlainLineReader(in, out);
}

}  // namespace qevhost
