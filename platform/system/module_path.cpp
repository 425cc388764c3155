/*
 * Cuts a path after its last separator, and chains name lookup, short form and cut into a
 * library's directory; an address in no library gives an empty string throughout.
 */
#include "platform/system/module_path.h"

namespace qev {

std::string DirectoryPart(const std::string& path) {
  const auto cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return {};
  return path.substr(0, cut + 1);
}

std::string ModuleDirectory(const void* address) {
  return DirectoryPart(ShortPathName(ModuleFileName(address)));
}

}  // namespace qev
