// Where a loaded library lives: the system's module file name and the short
// path form the extensions were written against (on Linux the path itself).
#pragma once

#include <string>

namespace qev {

// The file name of the loaded library that contains `address`; empty when
// the address lies in no loaded library.
std::string ModuleFileName(const void* address);

// The short (8.3) path form of `path` on Windows; Linux has none, so there
// the path itself.
std::string ShortPathName(const std::string& path);

// `path` cut after its last separator ('/' or '\\'), the separator kept;
// empty when there is none.
std::string DirectoryPart(const std::string& path);

// The directory of the library containing `address`, with its separator:
// module file name, then short form, then cut.
std::string ModuleDirectory(const void* address);

}  // namespace qev
