/*
 * Reads prompt lines from a stream without editing, and turns the outcome of each read into a
 * line, a fresh prompt or the end of input. The interrupt state is taken once before a read, so an
 * earlier Ctrl-C does not count against it, and again after it.
 */
#include <cstdio>
#include <iostream>

#include "host/core/console_interrupt.h"
#include "host/core/input_line.h"
#include "host/ui/line_reader.h"
#include "platform/system/process_info.h"

namespace qevhost {
namespace {

class PlainLineReader : public LineReader {
 public:
  PlainLineReader(std::istream& in, std::ostream& out)
      : in_(in), out_(out), terminal_(&in == &std::cin && qev::InputIsInteractive()) {}
  std::optional<std::string> ReadLine(const std::string& prompt) override {
    for (;;) {
      if (terminal_) ClearEnd();  // after Ctrl-D a terminal goes on giving lines
      out_ << prompt << std::flush;
      std::string line;
      TakeInterrupt();
      LineRead read;
      {
        InterruptibleReads interruptible;
        read = ReadBoundedLine(in_, line);
      }
      // Ctrl-C during the read drops what was typed so far; a line ended
      // before it came is the person's, and runs.
      const bool whole = read == LineRead::Line && !in_.eof();
      // TakeInterrupt stands on the left so that it is called even when the line is whole and will
      // be returned.
      if (TakeInterrupt() && !whole) {
        ClearEnd();
        out_ << '\n';
        continue;
      }
      // A line that is too long ends the input just as a real end does; this flag, never reset,
      // lets the caller tell them apart.
      if (read == LineRead::TooLong) tooLong_ = true;
      if (read != LineRead::Line) return std::nullopt;
      return line;
    }
  }
  bool EndedAtTooLongLine() const override { return tooLong_; }
  bool ReadsPastEnd() const override { return terminal_; }

 private:
  void ClearEnd() {
    in_.clear();
    // The C stream keeps an end-of-file flag of its own, which clearing the C++ stream does not
    // touch.
    if (&in_ == &std::cin) std::clearerr(stdin);
  }

  std::istream& in_;
  std::ostream& out_;
  bool terminal_;
  bool tooLong_ = false;
};

}  // namespace

std::unique_ptr<LineReader> MakePlainLineReader(std::istream& in, std::ostream& out) {
  return std::make_unique<PlainLineReader>(in, out);
}

#ifndef QEV_HAVE_LINE_EDITING
// Defined only without line editing, since a build with it takes this function from the editing
// reader and two definitions would clash.
std::unique_ptr<LineReader> MakePromptLineReader(std::istream& in, std::ostream& out) {
  return MakePlainLineReader(in, out);
}
#endif

}  // namespace qevhost
