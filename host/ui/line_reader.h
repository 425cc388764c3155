// Where the prompt's lines come from. On a terminal, when the host is built
// with a line-editing library, the person gets editing, history and Tab
// completion; elsewhere (a pipe, a build without it) plain lines.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/completion.h"

namespace qevhost {

class LineReader {
 public:
  virtual ~LineReader() = default;
  // Shows `prompt` and returns the typed line, or nullopt at the end of
  // input. Ctrl-C drops the line being typed and shows the prompt again.
  virtual std::optional<std::string> ReadLine(const std::string& prompt) = 0;
  // What Tab completes until it is set again.
  virtual void SetCompletions(CompletionContext context) { (void)context; }
  // True when the input ended at a line longer than kMaxInputLine (input_line.h).
  virtual bool EndedAtTooLongLine() const { return false; }
  // True when lines can still come after an end of input (Ctrl-D on a
  // terminal), false for a pipe or a file.
  virtual bool ReadsPastEnd() const { return false; }
};

// Lines read from `in`, the prompt written to `out`.
std::unique_ptr<LineReader> MakePlainLineReader(std::istream& in, std::ostream& out);
// Line editing and history on a terminal where the build has them; else plain.
std::unique_ptr<LineReader> MakePromptLineReader(std::istream& in, std::ostream& out);

}  // namespace qevhost
