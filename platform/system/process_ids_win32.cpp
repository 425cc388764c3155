#include <windows.h>

#include "platform/system/process_ids.h"

namespace qev {

int64_t CurrentProcessId() {
  return GetCurrentProcessId();
}

// A process that may not be opened is still one that exists.
bool ProcessIsRunning(int64_t id) {
  if (id <= 0 || id > 0xFFFFFFFFll) return false;
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

}  // namespace qev
