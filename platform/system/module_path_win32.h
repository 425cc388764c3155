// Windows only: the module file name from a module handle, as a load hook
// (DllMain) is handed one.
#pragma once

#include <string>

namespace qev {

// Empty for a null handle or a name longer than the system's path limit.
std::string ModuleFileNameOfHandle(void* module);

}  // namespace qev
