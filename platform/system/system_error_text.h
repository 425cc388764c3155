// Windows only: the system's one-line text for an error code of GetLastError.
#pragma once

#include <string>

namespace qev {

std::string SystemErrorText(unsigned long code);

}  // namespace qev
