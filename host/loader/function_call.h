// Calls a registered expression function through its callback exactly as
// the binary contract says: pointers to the argument values, the 16-bit
// count, a result slot of the result type's size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/host_memory.h"
#include "host/loader/registry.h"

namespace qevhost {

struct CallValue {
  int32_t type = IntegerValue;  // a ValueType
  int32_t integer = 0;
  double real = 0.0;
  std::string text;
};

struct CallOutcome {
  bool ok = false;
  std::string error;  // why the call was not made
  CallValue result;
};

// Arguments must already have the declared types (the further ones the
// extra type); the count must fit the declaration.
CallOutcome CallFunction(const FunctionInfo& function, const std::vector<CallValue>& arguments,
                         int32_t host, HostMemory& memory);

// Converts literal texts to the declared types first ("2" for an integer,
// "2.5" for a real, anything for a text), then calls.
CallOutcome CallFunctionWithLiterals(const FunctionInfo& function,
                                     const std::vector<std::string>& literals, int32_t host,
                                     HostMemory& memory);

// "2.5", "-1", or the text itself.
std::string FormatCallValue(const CallValue& value);

}  // namespace qevhost
