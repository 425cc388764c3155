/*
 * Starts qevhost as a child process and holds the parent's ends of its input and output, either
 * two pipes or one pseudo-terminal descriptor. ReadSome appends what arrives to one growing
 * buffer; WaitFor searches that buffer from where its last match ended, and Finish drains it to
 * the end before it collects the exit status.
 */
#include "testing/qevhost_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace qev::testing {
namespace {

// Only a guard: a test that waits this long has failed anyway.
constexpr auto kHangGuard = std::chrono::seconds(60);

[[noreturn]] void ExecQevhost(const std::vector<std::string>& arguments, long fileSizeLimit) {
  // Set in the child after the fork, so the test process keeps its own limit; the limit survives
  // execv.
  if (fileSizeLimit >= 0) {
    const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  const std::string program = std::string(QEV_BUILD_DIR) + "/bin/qevhost";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and buffered output inherited
  // from the test process, and Finish then returns 127.
  _exit(127);
}

}  // namespace

QevhostProcess::QevhostProcess(const std::vector<std::string>& arguments,
                               const QevhostOptions& options) {
  if (options.terminal) {
    int master = -1;
    pid_ = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      setenv("TERM", "dumb", 1);  // lines redrawn whole, not by cursor codes
      ExecQevhost(arguments, options.fileSizeLimit);
    }
    // One descriptor serves both directions, so Finish and the destructor compare the two before
    // closing.
    input_ = output_fd_ = master;
  } else {
    int in[2], out[2];
    // dup2 clears close-on-exec on descriptors 0 to 2, while the original pipe ends vanish at
    // execv. Otherwise the child would hold its own input's write end and never see that input
    // end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
      throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      ExecQevhost(arguments, options.fileSizeLimit);
    }
    close(in[0]);
    // While the parent kept this write end open, reading the output could never reach its end.
    close(out[1]);
    input_ = in[1];
    output_fd_ = out[0];
  }
  if (pid_ < 0) throw std::runtime_error("cannot start qevhost");
}

QevhostProcess::~QevhostProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_fd_ >= 0 && output_fd_ != input_) close(output_fd_);
}

void QevhostProcess::Send(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(input_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void QevhostProcess::Signal(int signal) {
  kill(pid_, signal);
}

bool QevhostProcess::ReadSome() {
  pollfd ready{output_fd_, POLLIN, 0};
  // The one-second limit returns control to WaitFor and Finish, which check their deadlines
  // between calls.
  if (poll(&ready, 1, 1000) <= 0) return true;  // nothing yet: go on waiting
  char buffer[65536];
  const ssize_t n = read(output_fd_, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;  // the end (a terminal's end reads as EIO)
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool QevhostProcess::WaitFor(const std::string& text) {
  const auto until = std::chrono::steady_clock::now() + kHangGuard;
  for (;;) {
    if (const auto at = output_.find(text, seen_); at != std::string::npos) {
      // With "a> b> " in the buffer, waiting for "> " matches at 1 and sets seen_ to 3; the same
      // wait again matches at 4.
      seen_ = at + text.size();
      return true;
    }
    if (std::chrono::steady_clock::now() > until || !ReadSome()) return false;
  }
}

bool QevhostProcess::WaitForLineEditor() {
  const auto until = std::chrono::steady_clock::now() + kHangGuard;
  while (std::chrono::steady_clock::now() < until) {
    termios mode{};
    // Fails on a pipe, so without a terminal the answer is false at once.
    if (tcgetattr(input_, &mode) != 0) return false;
    if ((mode.c_lflag & ICANON) == 0) return true;
    usleep(1000);
  }
  return false;
}

int QevhostProcess::Finish() {
  // On pipes this gives the child its end of input. A terminal stays open because its output is
  // still to be read.
  if (input_ != output_fd_) {
    close(input_);
    input_ = -1;
  }
  const auto until = std::chrono::steady_clock::now() + kHangGuard;
  while (std::chrono::steady_clock::now() < until && ReadSome()) {
  }
  int status = 0;
  if (waitpid(pid_, &status, 0) != pid_) status = -1;
  // The process is reaped and its number may be reused, so the destructor must not signal it.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace qev::testing
