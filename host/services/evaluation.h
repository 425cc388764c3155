// Evaluating an expression as the host does for EvaluateExpression and the
// session's eval: compiled against the current layers, on a layer as a whole.
#pragma once

#include <cstdint>
#include <string>

#include "host/expr/value.h"

namespace qevhost::services {

struct EvaluationOutcome {
  bool ok = false;
  Value value;        // converted to the type asked for
  std::string error;  // a compile error with its column, or why no value
};

EvaluationOutcome Evaluate(int32_t layer, int32_t valueType, const char* expression);

}  // namespace qevhost::services
