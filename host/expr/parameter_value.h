// A parameter's stored value text as the expression language reads it.
#pragma once

#include <string>

#include "host/expr/value.h"

namespace qevhost {

// A parameter's stored value text ("1", "0.1", "1.E-5", "$N/A") as a value
// of its type; $N/A for anything else.
Value ParameterValue(const std::string& text, bool integer);

}  // namespace qevhost
