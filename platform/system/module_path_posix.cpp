/*
 * Asks the dynamic linker which loaded object covers an address; the name is the path it was
 * loaded under, which can be relative.
 */
#include <dlfcn.h>

#include "platform/system/module_path.h"

namespace qev {

std::string ModuleFileName(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

std::string ShortPathName(const std::string& path) {
  return path;
}

}  // namespace qev
