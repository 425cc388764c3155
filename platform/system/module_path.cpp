#include "platform/system/module_path.h"

#include <dlfcn.h>

namespace qev {

std::string ModuleFileName(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

std::string ShortPathName(const std::string& path) {
  return path;
}

std::string DirectoryPart(const std::string& path) {
  const auto cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return {};
  return path.substr(0, cut + 1);
}

std::string ModuleDirectory(const void* address) {
  return DirectoryPart(ShortPathName(ModuleFileName(address)));
}

}  // namespace qev
