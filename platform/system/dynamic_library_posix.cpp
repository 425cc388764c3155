/*
 * Implements library loading with the POSIX dl functions, handing their handle to callers as a
 * plain pointer.
 */
#include <dlfcn.h>

#include "platform/system/dynamic_library.h"

namespace qev {

const char kLibrarySuffix[] = ".so";

Result<void*> OpenLibrary(const std::string& path) {
  Result<void*> library;
  // RTLD_NOW resolves every undefined symbol at once, so a missing one fails here rather than at
  // its first call.
  library.value = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library.value == nullptr) {
    const char* text = dlerror();
    const std::string error = text ? text : "unknown error";
    return Refused(error.substr(0, error.find('\n')));
  }
  return library;
}

void* LibrarySymbol(void* library, const char* name) {
  return dlsym(library, name);
}

void CloseLibrary(void* library) {
  dlclose(library);
}

}  // namespace qev
