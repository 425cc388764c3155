/*
 * Runs a program in a child process with its streams tied to files and waits for it to end. The
 * parent opens the files and builds the argument array before fork, the child just redirects and
 * executes, and the parent then closes its descriptors and turns the wait status into an exit code
 * or a refusal.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/gis/tool_process.h"

namespace qevhost {

ToolExit RunToFiles(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& output, const std::filesystem::path& errors) {
  // Everything the child needs is made before fork: after it only
  // async-signal-safe calls are allowed.
  const std::string path = program.string();
  // The pointers refer to path and the caller's strings, which must stay unchanged until execv;
  // the closing null ends the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Close-on-exec keeps these descriptors out of the program; the copies dup2 makes do not carry
  // the flag and stay open.
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  auto closeAll = [&] {
    for (int fd : {in, out, err})
      if (fd >= 0) close(fd);
  };
  if (in < 0 || out < 0 || err < 0) {
    // Saved first, because close may overwrite errno.
    const int openError = errno;
    closeAll();
    return qev::Refused(std::strerror(openError));
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0)
      _exit(126);
    execv(path.c_str(), argv.data());
    // Reached only if execv failed; the parent reads 127 as "could not be executed", also when the
    // program itself exits with it.
    _exit(127);
  }
  const int forkError = errno;
  closeAll();
  if (child < 0) return qev::Refused(std::strerror(forkError));
  int status = 0;
  // A signal can interrupt the wait, which is then taken up again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    return qev::Refused("it could not be executed");
  ToolExit exited;
  // A program ended by a signal gets the shell's convention: signal 9 gives 137.
  exited.value = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exited;
}

}  // namespace qevhost
