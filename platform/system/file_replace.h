// Putting a finished temporary file in the place of its target in one step:
// rename on Linux; MoveFileEx on Windows, where rename refuses an existing
// target.
#pragma once

#include <string>

namespace qev {

// False with `*error` set (the temporary stays) when it cannot be done.
bool ReplaceFileWith(const std::string& temporary, const std::string& target, std::string* error);

}  // namespace qev
