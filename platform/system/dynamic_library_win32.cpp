#include <windows.h>

#include "platform/system/dynamic_library.h"
#include "platform/system/system_error_text.h"

namespace qev {

const char kLibrarySuffix[] = ".dll";

Result<void*> OpenLibrary(const std::string& path) {
  // No dialog box from the loader for a broken file: the caller reports it.
  const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE library = LoadLibraryA(path.c_str());
  const DWORD code = GetLastError();
  SetErrorMode(previous);
  if (library == nullptr) return Refused(SystemErrorText(code));
  Result<void*> opened;
  opened.value = reinterpret_cast<void*>(library);
  return opened;
}

void* LibrarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) {
  FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace qev
