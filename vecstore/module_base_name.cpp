/*
 * Reduces a module path to its bare name in one backward scan.
 */
#include "vecstore/module_base_name.h"

namespace qev {

std::string ModuleBaseName(const std::string& moduleFileName) {
  std::string name = moduleFileName;
  std::size_t begin = 0;
  for (std::size_t i = name.size(); i-- > 1;) {
    if (name[i] == '/' || name[i] == '\\') {
      begin = i + 1;
      break;
    }
    if (name[i] == '.') name.resize(i);
  }
  // For "/dir/.hidden.so", begin and the size are both 5, giving "".
  return name.substr(begin);
}

}  // namespace qev
