#include <dlfcn.h>

#include "platform/system/dynamic_library.h"

namespace qev {

const char kLibrarySuffix[] = ".so";

void* OpenLibrary(const std::string& path, std::string* error) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* text = dlerror();
    *error = text ? text : "unknown error";
    *error = error->substr(0, error->find('\n'));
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
