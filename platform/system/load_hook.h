// The file name of the library this is linked into, as its load hook learns
// it: on Windows from the module handle DllMain was handed and kept; Linux
// has no such hook, so from an address inside the library. Linked as an
// object library, so that the hook is part of the plug-in that asks.
#pragma once

#include <string>

namespace qev {

std::string LoadedModuleFileName();

}  // namespace qev
