/*
 * Gives ModuleFileName the address of its own function, which lies in the library asked about.
 */
#include "platform/system/load_hook.h"
#include "platform/system/module_path.h"

namespace qev {

std::string LoadedModuleFileName() {
  return ModuleFileName(reinterpret_cast<const void*>(&LoadedModuleFileName));
}

}  // namespace qev
