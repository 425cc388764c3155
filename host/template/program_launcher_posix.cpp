#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "host/interrupt/console_interrupt.h"
#include "host/template/program_launcher.h"

namespace qevhost {
namespace {

// What the child reports through the pipe when it cannot get to execv.
struct ChildFailure {
  int step;  // an index into kChildSteps
  int error;
};

constexpr const char* kChildSteps[] = {"cannot redirect its input",
                                       "cannot enter the export folder", "cannot start it"};
constexpr int kChildStepCount = static_cast<int>(std::size(kChildSteps));

[[noreturn]] void FailInChild(int pipe, int step) {
  const ChildFailure failure{step, errno};
  [[maybe_unused]] const ssize_t written = write(pipe, &failure, sizeof failure);
  _exit(127);
}

}  // namespace

ProgramOutcome RunAbsoluteProgram(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const qev::FolderHandle& workingFolder) {
  ProgramOutcome out;
  // Everything the child needs is made before fork: after it only
  // async-signal-safe calls are allowed.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int folder = workingFolder.descriptor();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return out.error = std::strerror(errno), out;
  const int nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (nullInput < 0) {
    out.error = std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return out;
  }
  std::fflush(nullptr);  // so the program's output follows ours in order
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    RestoreSignalDefaultsInChild();
    if (dup2(nullInput, STDIN_FILENO) < 0) FailInChild(report[1], 0);
    // The held folder, not its path: renamed aside and a link put in its
    // place, the path would lead the program to read another folder.
    if (fchdir(folder) != 0) FailInChild(report[1], 1);
    execv(program.c_str(), argv.data());
    FailInChild(report[1], 2);
  }
  const int forkError = errno;
  close(report[1]);
  close(nullInput);
  if (child < 0) {
    close(report[0]);
    return out.error = std::strerror(forkError), out;
  }

  ChildFailure failure{};
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof failure)) {
    const int step = failure.step >= 0 && failure.step < kChildStepCount ? failure.step : 2;
    out.error = std::string(kChildSteps[step]) + ": " + std::strerror(failure.error);
    return out;
  }
  out.started = true;
  if (WIFSIGNALED(status)) {
    out.signal = WTERMSIG(status);
  } else if (WIFEXITED(status)) {
    out.exitStatus = WEXITSTATUS(status);
  }
  return out;
}

}  // namespace qevhost
