/*
 * Binds a plug-in's function descriptor and calls its callback with values. BindPluginFunction
 * checks the descriptor once and copies what a call needs, so CallPluginFunction can count on
 * known types and a callback that is not null. A call converts each argument into a slot of its
 * declared type, passes pointers to the slots and reads the result by the declared result type. An
 * argument that cannot be converted gives $N/A before the callback runs.
 */
#include "host/expr/plugin_function.h"

#include <cstring>

namespace qevhost {
namespace {

bool IsValueType(int32_t type) {
  return type == IntegerValue || type == RealValue || type == TextValue;
}

// One argument in the form the callback reads; its declared type decides which member is set.
union ArgumentSlot {
  int32_t integer;
  double real;
  const char* text;
};

union ResultSlot {
  int32_t integer;
  double real;
  char* text;
  unsigned char bytes[8];
};

// Holds the call's argument storage on the stack for the usual short lists.
constexpr std::size_t kInlineArguments = 16;

}  // namespace

std::optional<PluginFunction> BindPluginFunction(std::string_view name,
                                                 const FunctionTarget& target,
                                                 std::string* problem) {
  const auto fail = [&](const char* reason) -> std::optional<PluginFunction> {
    if (problem != nullptr) *problem = reason;
    return std::nullopt;
  };
  const FunctionDescriptor* d = target.descriptor;
  if (d == nullptr || d->callback == nullptr) return fail("it has no callback");
  if (!IsValueType(d->resultType)) return fail("its result type is unknown");
  if (d->argumentCount < 0) return fail("its argument count is negative");
  // With -1 the type of the further arguments follows the declared ones: for argumentCount 2,
  // types 0 and 1 are declared and type 2 is for the rest, so three are checked.
  const bool further = d->extraArguments == -1;
  const std::size_t types = static_cast<std::size_t>(d->argumentCount) + (further ? 1 : 0);
  if (types > 0 && d->argumentTypes == nullptr) return fail("it has no argument types");
  for (std::size_t i = 0; i < types; ++i)
    if (!IsValueType(d->argumentTypes[i])) return fail("an argument type is unknown");

  PluginFunction function;
  function.name = std::string(name);
  function.callback = d->callback;
  function.host = target.host;
  function.resultType = d->resultType;
  function.declaredTypes.assign(d->argumentTypes, d->argumentTypes + d->argumentCount);
  function.takesFurtherArguments = further;
  if (further) function.furtherType = d->argumentTypes[d->argumentCount];
  return function;
}

Value CallPluginFunction(const PluginFunction& function, std::span<const Value> arguments,
                         ExpressionEnvironment& environment) {
  const std::size_t count = arguments.size();
  ArgumentSlot inlineSlots[kInlineArguments];
  void* inlinePointers[kInlineArguments];
  std::vector<ArgumentSlot> heapSlots;
  std::vector<void*> heapPointers;
  ArgumentSlot* slots = inlineSlots;
  void** pointers = inlinePointers;
  if (count > kInlineArguments) {
    // Sized in full before the loop, since the pointers hold slot addresses that a growing vector
    // would invalidate.
    heapSlots.resize(count);
    heapPointers.resize(count);
    slots = heapSlots.data();
    pointers = heapPointers.data();
  }
  std::vector<std::string> formatted;  // numbers passed as texts live here

  for (std::size_t i = 0; i < count; ++i) {
    const Value& given = arguments[i];
    const int32_t type = function.TypeOfArgument(i);
    if (type == TextValue) {
      if (given.isNA()) return Value::NA();
      if (given.kind() == Value::Kind::Text) {
        slots[i].text = given.text().c_str();
      } else {
        // Reserved once, before the first text, so earlier c_str() pointers stay put.
        if (formatted.empty()) formatted.reserve(count);
        formatted.push_back(FormatValue(given));
        slots[i].text = formatted.back().c_str();
      }
    } else {
      const std::optional<Value> converted = ConvertTo(given, type);
      if (!converted) return Value::NA();
      if (type == IntegerValue)
        slots[i].integer = converted->integer();
      else
        slots[i].real = converted->real();
    }
    pointers[i] = &slots[i];
  }

  ResultSlot result;
  // A callback that leaves the result untouched then yields 0, or for a text a null pointer, which
  // becomes $N/A.
  std::memset(&result, 0, sizeof result);
  function.callback(0, 0, static_cast<int32_t>(count), pointers, function.host, &result);

  switch (function.resultType) {
    case IntegerValue:
      return Value::Integer(result.integer);
    case RealValue:
      return Value::Real(result.real);
    default: {
      if (result.text == nullptr) return Value::NA();
      // The text is copied before its buffer is handed back to be freed; the other way round would
      // read released memory.
      Value text = Value::Text(std::string(result.text));
      environment.FreeHostText(result.text);
      return text;
    }
  }
}

}  // namespace qevhost
