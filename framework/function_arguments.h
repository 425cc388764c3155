// What an expression-function callback receives from the host, read safely:
// the argument array is outside input, so a value is read only when the call
// gives it, and results are written by memcpy into the slot the host passed.
#pragma once

#include <cstdint>
#include <cstring>

#include "contract/registration.h"

namespace qev {

class FunctionArguments {
 public:
  // `countSlot` carries a 16-bit signed count in a 32-bit slot.
  FunctionArguments(int32_t countSlot, void** arguments)
      : given_(static_cast<int16_t>(static_cast<uint32_t>(countSlot) & 0xFFFFu)),
        arguments_(arguments) {}

  int32_t given() const { return given_; }

  // True when the call gives at least `needed` arguments, each with a value.
  bool Has(int32_t needed) const;

  // Only for indices below a count that Has() accepted.
  int32_t Integer(int32_t i) const { return Read<int32_t>(i); }
  double Real(int32_t i) const { return Read<double>(i); }

 private:
  template <typename T>
  T Read(int32_t i) const {
    T value;
    std::memcpy(&value, arguments_[i], sizeof value);
    return value;
  }

  int32_t given_;
  void** arguments_;
};

struct FunctionCall {
  int32_t host;
  FunctionArguments arguments;
  void* result;
};

inline void WriteResult(void* result, int32_t value) {
  if (result != nullptr) std::memcpy(result, &value, sizeof value);
}
inline void WriteResult(void* result, double value) {
  if (result != nullptr) std::memcpy(result, &value, sizeof value);
}
inline void WriteResult(void* result, char* text) {
  if (result != nullptr) std::memcpy(result, &text, sizeof text);
}

// The FunctionCallback the host calls for `Body`; nothing thrown reaches the
// host, and a body that throws leaves the result slot as it was passed.
template <void (*Body)(const FunctionCall&)>
void QEV_CALL GuardedCallback(int32_t, int32_t, int32_t argumentCount, void** arguments,
                              int32_t host, void* result) {
  try {
    Body(FunctionCall{host, FunctionArguments(argumentCount, arguments), result});
  } catch (...) {
  }
}

}  // namespace qev
