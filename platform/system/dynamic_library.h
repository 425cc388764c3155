// Loading a library at run time and finding a symbol in it: dlopen and dlsym
// on Linux, LoadLibrary and GetProcAddress on Windows.
#pragma once

#include <string>

#include "platform/system/result.h"

namespace qev {

// The loaded library, or refused with the system's first line.
Result<void*> OpenLibrary(const std::string& path);
// The address of the exported `name`, or null.
void* LibrarySymbol(void* library, const char* name);
void CloseLibrary(void* library);

// The file name ending of a loadable library: ".so" or ".dll".
extern const char kLibrarySuffix[];

}  // namespace qev
