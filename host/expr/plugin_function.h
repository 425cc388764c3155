// Calling a function a plug-in registered, exactly as its FunctionCallback
// expects: reserved words 0 and 0, the number of arguments given, an array
// of pointers to the argument values (a 32-bit integer, a double, or a text
// pointer), the host handle, and a zeroed result slot of 8 bytes that the
// callback may leave as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/expr/expression_environment.h"
#include "host/expr/value.h"

namespace qevhost {

// What Compile copies out of a FunctionDescriptor.
struct PluginFunction {
  std::string name;
  FunctionCallback callback = nullptr;
  int32_t host = 0;
  int32_t resultType = 0;
  std::vector<int32_t> declaredTypes;
  bool takesFurtherArguments = false;  // extraArguments -1
  int32_t furtherType = 0;

  int32_t TypeOfArgument(std::size_t i) const {
    return i < declaredTypes.size() ? declaredTypes[i] : furtherType;
  }
  bool AcceptsArgumentCount(std::size_t given) const {
    return takesFurtherArguments ? given >= declaredTypes.size() : given == declaredTypes.size();
  }
};

// Nullopt, and the reason in `problem`, for a descriptor that cannot be
// called safely (no callback, an unknown value type, a negative count).
std::optional<PluginFunction> BindPluginFunction(std::string_view name,
                                                 const FunctionTarget& target,
                                                 std::string* problem);

// Converts each argument to its declared type and calls. Any argument that
// has no value of that type ($N/A, a text for a number) makes the result
// $N/A without a call. A TextValue result is copied and then handed back
// through FreeHostText; a null text is $N/A.
Value CallPluginFunction(const PluginFunction& function, std::span<const Value> arguments,
                         ExpressionEnvironment& environment);

}  // namespace qevhost
