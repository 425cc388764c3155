// The built qevhost as a live process a test talks to: lines in, what it
// prints out, and signals in between, on pipes or on a terminal of its own
// (a pseudo-terminal, where Ctrl-C and Tab are keys). POSIX only.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace qev::testing {

struct QevhostOptions {
  bool terminal = false;    // a pseudo-terminal for standard input and output
  long fileSizeLimit = -1;  // bytes, as `ulimit -f` sets it; -1: none
};

class QevhostProcess {
 public:
  QevhostProcess(const std::vector<std::string>& arguments, const QevhostOptions& options = {});
  ~QevhostProcess();  // kills the process if it still runs
  QevhostProcess(const QevhostProcess&) = delete;
  QevhostProcess& operator=(const QevhostProcess&) = delete;

  void Send(const std::string& text);
  void Signal(int signal);
  // Reads until what it printed since the last wait holds `text`; false when
  // it ended first or took longer than a generous guard against hanging.
  bool WaitFor(const std::string& text);
  // On a terminal: waits until the program reads key by key (its line editor
  // is at a prompt), so a control key is taken as a key; a key typed between
  // two prompts goes to the terminal's own line handling (^D as the end of
  // input). False when that did not come.
  bool WaitForLineEditor();
  // Closes its input, reads to its end and returns the exit status (-1 when
  // a signal ended it).
  int Finish();
  // Everything printed (standard output and error together).
  const std::string& output() const { return output_; }

 private:
  bool ReadSome();

  pid_t pid_ = -1;
  int input_ = -1;  // what the test writes
  int output_fd_ = -1;
  std::string output_;
  std::size_t seen_ = 0;  // where the next wait starts looking
};

}  // namespace qev::testing
