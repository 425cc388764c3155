/*
 * Runs a program with its standard streams tied to inheritable file handles and blocks until it
 * ends. The handles are opened first, handed over through the startup record and closed in this
 * process once the child has been created or refused; the exit code is read after the wait and
 * before the process handle is closed.
 */
#include <windows.h>

#include <cstdio>

#include "host/gis/tool_process.h"
#include "host/template/windows_command_line.h"
#include "platform/system/system_error_text.h"

namespace qevhost {

ToolExit RunToFiles(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& output, const std::filesystem::path& errors) {
  const std::string path = program.string();
  // CreateProcessA takes a pointer to a writable buffer, so this string is not const.
  std::string commandLine = WindowsCommandLine(path, arguments);
  // The TRUE makes each handle opened with it inheritable; without that the child could not use
  // its streams.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  // Reading ignores the path and opens NUL, which is why the input call passes an empty one.
  // Writing replaces an existing file.
  auto open = [&](const std::filesystem::path& file, bool write) {
    return write ? CreateFileA(file.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                 : CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
  };
  HANDLE in = open({}, false), out = open(output, true), err = open(errors, true);
  auto closeAll = [&] {
    for (HANDLE h : {in, out, err})
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  };
  if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
    const DWORD openError = GetLastError();
    closeAll();
    return qev::Refused(qev::SystemErrorText(openError));
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // Without this flag the three handles set below would be ignored.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // The program found on PATH is the one run: no second search, no shell.
  const BOOL created = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  // Read before closeAll, whose CloseHandle calls may change the last error.
  const DWORD createError = GetLastError();
  closeAll();
  if (!created) return qev::Refused(qev::SystemErrorText(createError));
  // The thread handle is not needed, but the process handle must stay open for the wait and the
  // exit code.
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  ToolExit exited;
  // Codes above the int range turn negative: 0xC0000005, an access violation, becomes -1073741819.
  exited.value = static_cast<int>(status);
  return exited;
}

}  // namespace qevhost
