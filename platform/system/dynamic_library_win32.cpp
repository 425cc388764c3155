#include <windows.h>

#include "platform/system/dynamic_library.h"
#include "platform/system/system_error_text.h"

namespace qev {

const char kLibrarySuffix[] = ".dll";

void* OpenLibrary(const std::string& path, std::string* error) {
  // No dialog box from the loader for a broken file: the caller reports it.
  const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE library = LoadLibraryA(path.c_str());
  const DWORD code = GetLastError();
  SetErrorMode(previous);
  if (library == nullptr) *error = SystemErrorText(code);
  return reinterpret_cast<void*>(library);
}

void* LibrarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) {
  FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace qev
