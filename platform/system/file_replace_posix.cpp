/*
 * Renames the temporary over its target in one call and, when that fails, hands back the text of
 * errno.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/file_replace.h"

namespace qev {

bool ReplaceFileWith(const std::string& temporary, const std::string& target, std::string* error) {
  if (std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  *error = std::strerror(errno);
  return false;
}

}  // namespace qev
