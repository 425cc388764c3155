/*
 * Evaluates an expression for a plug-in and stores the result in the caller's slot in C form.
 * Evaluate checks the arguments, compiles, runs and converts, and stops at the first step that
 * fails with a reason in the result. EvaluateExpression adds the handle check, the trace and the
 * copy into the slot.
 */
#include <cstring>

#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"
#include "host/services/evaluation.h"
#include "host/services/services.h"

namespace qevhost::services {

qev::Result<Value> Evaluate(int32_t layer, int32_t valueType, const char* expression) {
  HostState& state = HostState::Instance();
  qev::Result<Value> out;
  // The comma operator sets the error and then returns `out` itself; the refusals below use the
  // same form.
  if (expression == nullptr) return out.error = "null expression", out;
  // Layer 0 passes without a lookup; any other handle must belong to an existing layer.
  if (layer != 0 && state.layers().Layer(layer) == nullptr)
    return out.error = "no layer #" + std::to_string(layer), out;
  if (valueType != IntegerValue && valueType != RealValue && valueType != TextValue)
    return out.error = "unknown value type " + std::to_string(valueType), out;
  HostEnvironment environment(state);
  CompileResult compiled = Compile(expression, environment);
  if (!compiled.ok()) return out.error = compiled.error.Describe(), out;
  const Value value = compiled.expression->Evaluate(environment, nullptr);
  const auto converted = ConvertTo(value, valueType);
  if (!converted)
    return out.error = "the value " + FormatValue(value) + " is no " +
                       (valueType == TextValue ? "text" : "number"),
           out;
  out.value = *converted;
  return out;
}

// Returns 1 once the slot is written and otherwise 0 with the slot untouched. The slot must be
// large enough for the type asked for: an int32_t, a double or a char pointer.
int32_t EvaluateExpression(int32_t host, int32_t layer, int32_t valueType, const char* expression,
                           void* result) {
  HostState& state = HostState::Instance();
  if (!KnownHost(host, "EvaluateExpression")) return 0;
  const qev::Result<Value> out = Evaluate(layer, valueType, expression);
  const std::string call = "EvaluateExpression(" + TraceText(expression, 200) + ")";
  if (!out.ok() || result == nullptr) {
    state.trace().Call(call, "0");
    state.trace().Note(out.ok() ? "null result slot" : out.error);
    return 0;
  }
  state.trace().Call(call, FormatValue(out.value));
  if (valueType == IntegerValue) {
    // Copying bytes puts no alignment demand on the plug-in's untyped slot.
    const int32_t v = out.value.integer();
    std::memcpy(result, &v, sizeof v);
  } else if (valueType == RealValue) {
    const double v = out.value.real();
    std::memcpy(result, &v, sizeof v);
  } else {
    const std::string& text = out.value.text();
    // Text goes into a host block with its terminator, so "abc" takes 4 bytes. The slot receives
    // only the pointer, and the plug-in gives the block back through FreeHostMemory.
    auto* copy = static_cast<char*>(state.memory().Allocate(static_cast<int32_t>(text.size() + 1)));
    if (copy == nullptr) return 0;
    std::memcpy(copy, text.c_str(), text.size() + 1);
    std::memcpy(result, &copy, sizeof copy);
  }
  return 1;
}

}  // namespace qevhost::services
