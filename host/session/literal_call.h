// `call NAME ARG...`: a registered function called with literal arguments,
// each converted to its declared type first, then through the same plug-in
// call the expression engine makes.
#pragma once

#include <string>
#include <vector>

#include "host/expr/value.h"
#include "host/loader/registry.h"
#include "platform/system/result.h"

namespace qevhost {

class HostState;

// The function's result, or a count or an argument that does not fit.
qev::Result<Value> CallWithLiterals(HostState& host, const FunctionInfo& function,
                                    const std::vector<std::string>& literals);

}  // namespace qevhost
