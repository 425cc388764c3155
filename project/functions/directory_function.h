// AQUINOX_GetDirectory: the directory of the extension library, with its
// trailing separator, as a text the host owns.
#pragma once

#include <cstdint>
#include <string>

#include "framework/function_arguments.h"

namespace qev {

// A copy of `text` in memory from the host's allocator; null when the host
// gives none.
char* HostTextCopy(int32_t host, const std::string& text);

// The directory of `moduleFile` in its short form, with its trailing
// separator, copied for the host. Any length: no fixed buffer cuts it short.
char* HostDirectoryOf(int32_t host, const std::string& moduleFile);

void GetDirectoryFunction(const FunctionCall& call);

}  // namespace qev
