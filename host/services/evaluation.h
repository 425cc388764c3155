// Evaluating an expression as the host does for EvaluateExpression and the
// session's eval: compiled against the current layers, on a layer as a whole.
#pragma once

#include <cstdint>
#include <string>

#include "host/expr/value.h"
#include "platform/system/result.h"

namespace qevhost::services {

// The value converted to the type asked for, or a compile error with its
// column, or why there is no value.
qev::Result<Value> Evaluate(int32_t layer, int32_t valueType, const char* expression);

}  // namespace qevhost::services
