/*
 * Moves the temporary over its target, returning only once the move has reached the disk, and
 * turns a failure into the system's error text.
 */
#include <windows.h>

#include "platform/system/file_replace.h"
#include "platform/system/system_error_text.h"

namespace qev {

bool ReplaceFileWith(const std::string& temporary, const std::string& target, std::string* error) {
  if (MoveFileExA(temporary.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  *error = SystemErrorText(GetLastError());
  return false;
}

}  // namespace qev
