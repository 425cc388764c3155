/*
 * Calls a function through its callback, with arguments given either as typed values or as literal
 * texts. Literals are first converted to the types the function declares and then take the same
 * path as typed values, so count and type are checked in one place. The callback sees an array of
 * untyped pointers and writes its result into a raw slot, which is decoded by the declared result
 * type. Refusals come back as an error text, without the callback having run.
 */
#include "host/loader/function_call.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qevhost {
namespace {

// Arguments past the declared ones all share the one extra type.
int32_t TypeOf(const FunctionInfo& f, std::size_t i) {
  return i < f.argumentTypes.size() ? f.argumentTypes[i] : f.extraType;
}

std::string ArgumentName(const FunctionInfo& f, std::size_t i) {
  return "argument " + std::to_string(i + 1) +
         (i < f.argumentNames.size() ? " (" + f.argumentNames[i] + ")" : std::string());
}

bool ParseReal(const std::string& text, double& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12abc" stops early, "1e999" is out of range, and "inf" or
  // "nan" parses but is not finite.
  return *end == '\0' && errno != ERANGE && std::isfinite(value);
}

}  // namespace

CallOutcome CallFunction(const FunctionInfo& f, const std::vector<CallValue>& arguments,
                         int32_t host, HostMemory& memory) {
  CallOutcome outcome;
  const std::size_t declared = f.argumentTypes.size();
  // A value of -1 leaves the count open at the top; any other value demands exactly the declared
  // count.
  const bool countFits =
      f.extraArguments == -1 ? arguments.size() >= declared : arguments.size() == declared;
  // The callback receives the count as a 16-bit integer, whose largest value is 32767.
  if (!countFits || arguments.size() > 32767) {
    outcome.error = f.name + " takes " + std::to_string(declared) +
                    (f.extraArguments == -1 ? " or more" : "") + " arguments, not " +
                    std::to_string(arguments.size());
    return outcome;
  }
  // Each argument's value sits in storage of its own type; the callback
  // gets an array of pointers to them.
  std::vector<int32_t> integers(arguments.size());
  // These arrays get their full size before any address is taken; growing one later would leave
  // the pointers dangling.
  std::vector<double> reals(arguments.size());
  std::vector<const char*> texts(arguments.size());
  std::vector<void*> pointers(arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const CallValue& a = arguments[i];
    if (a.type != TypeOf(f, i)) {
      outcome.error = f.name + ": " + ArgumentName(f, i) + " has the wrong type";
      return outcome;
    }
    integers[i] = a.integer;
    reals[i] = a.real;
    texts[i] = a.text.c_str();
    // For a text the callback gets the address of a char pointer, not the characters themselves,
    // which still belong to the caller's argument.
    pointers[i] = a.type == IntegerValue ? static_cast<void*>(&integers[i])
                  : a.type == RealValue  ? static_cast<void*>(&reals[i])
                                         : static_cast<void*>(&texts[i]);
  }
  // Zeroed and wide enough for any result; a function that writes nothing
  // leaves 0.
  alignas(8) unsigned char slot[8] = {};
  f.callback(0, 0, static_cast<int16_t>(arguments.size()), pointers.data(), host, slot);

  outcome.ok = true;
  outcome.result.type = f.resultType;
  if (f.resultType == IntegerValue) {
    // Copying bytes reads the slot as the result type without breaking the aliasing rules.
    std::memcpy(&outcome.result.integer, slot, sizeof(int32_t));
  } else if (f.resultType == RealValue) {
    std::memcpy(&outcome.result.real, slot, sizeof(double));
  } else {
    char* text = nullptr;
    std::memcpy(&text, slot, sizeof text);
    // A null pointer, which is also what an untouched slot holds, leaves the result text empty.
    if (text != nullptr) {
      // The copy must come before the Free below.
      outcome.result.text = text;
      memory.Free(text);  // the host owns a returned text
    }
  }
  return outcome;
}

CallOutcome CallFunctionWithLiterals(const FunctionInfo& f,
                                     const std::vector<std::string>& literals, int32_t host,
                                     HostMemory& memory) {
  std::vector<CallValue> arguments(literals.size());
  for (std::size_t i = 0; i < literals.size(); ++i) {
    CallValue& a = arguments[i];
    a.type = TypeOf(f, i);
    // One literal too many for a fixed count: conversion stops, and CallFunction refuses the call
    // by its argument count, so the extra literal gets no misleading type error.
    if (i >= f.argumentTypes.size() && f.extraArguments != -1) break;  // count error below
    if (a.type == TextValue) {
      a.text = literals[i];
      continue;
    }
    double value = 0.0;
    const bool number = ParseReal(literals[i], value);
    if (a.type == RealValue && number) {
      a.real = value;
    } else if (a.type == IntegerValue && number && value == std::trunc(value) &&
               value >= INT32_MIN && value <= INT32_MAX) {
      // The value is known to be whole and in range here, so the cast is exact: "1e3" gives 1000,
      // while "2.5" and "3000000000" end in the error below.
      a.integer = static_cast<int32_t>(value);
    } else {
      CallOutcome outcome;
      outcome.error = f.name + ": " + ArgumentName(f, i) + " wants " +
                      (a.type == RealValue ? "a number" : "an integer") + ", not \"" + literals[i] +
                      "\"";
      return outcome;
    }
  }
  return CallFunction(f, arguments, host, memory);
}

std::string FormatCallValue(const CallValue& value) {
  if (value.type == IntegerValue) return std::to_string(value.integer);
  if (value.type == TextValue) return value.text;
  char buffer[32];
  // Fifteen digits print 0.1 as 0.1 and not as 0.10000000000000001, but some doubles do not
  // survive being read back. The longest such text has 22 characters, so the buffer suffices.
  std::snprintf(buffer, sizeof buffer, "%.15g", value.real);
  return buffer;
}

}  // namespace qevhost
