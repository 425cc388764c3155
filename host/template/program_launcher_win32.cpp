#include <windows.h>

#include <cstdio>

#include "host/template/program_launcher.h"
#include "host/template/windows_command_line.h"
#include "platform/system/system_error_text.h"

namespace qevhost {

ProgramOutcome RunAbsoluteProgram(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const qev::FolderHandle& workingFolder) {
  ProgramOutcome out;
  std::string commandLine = WindowsCommandLine(program, arguments);
  const std::string folder = workingFolder.path().string();

  // The program's input is the null device: a session script may be
  // reading the host's.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nullInput = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);
  if (nullInput == INVALID_HANDLE_VALUE)
    return out.error = "cannot redirect its input: " + qev::SystemErrorText(GetLastError()), out;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullInput;
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::fflush(nullptr);  // so the program's output follows ours in order
  // No search of the PATH and no shell: the program named is the one run.
  // Windows starts a program only in a folder named by its path. The held
  // folder cannot be renamed while it is held, and the program is created
  // suspended and let go only when the path still leads to that folder.
  const BOOL created =
      CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                     nullptr, folder.c_str(), &startup, &process);
  const DWORD createError = GetLastError();
  CloseHandle(nullInput);
  if (!created) return out.error = "cannot start it: " + qev::SystemErrorText(createError), out;
  if (!workingFolder.PathLeadsHere()) {
    TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return out.error = "cannot enter the export folder: its path leads elsewhere now", out;
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  out.started = true;
  out.exitStatus = static_cast<int>(status);
  return out;
}

}  // namespace qevhost
