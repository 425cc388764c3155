// The session's output as it reaches a terminal: a control character other
// than the line feed and the tab is written as \xHH, so nothing a project,
// a file or a plug-in hands over can move the cursor or recolour the screen
// whichever printout it turns up in. Unbuffered: it writes through at once,
// in order with what others write to the same stream.
#pragma once

#include <ostream>
#include <streambuf>

namespace qevhost {

class TerminalSafeBuffer : public std::streambuf {
 public:
  explicit TerminalSafeBuffer(std::streambuf* target) : target_(target) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool Put(char c);
  std::streambuf* target_;
};

}  // namespace qevhost
