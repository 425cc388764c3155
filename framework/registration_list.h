// Builds the list GetQEVFunctions hands over: the count starts at 0, grows by
// one per appended entry, and the list is stored through the out argument
// last. The caller owns the storage (static, or allocated per call).
#pragma once

#include <cstdint>

#include "contract/registration.h"

namespace qev {

class RegistrationList {
 public:
  RegistrationList(int32_t* count, RegistrationEntry** slots, int32_t capacity);

  // Never writes past the slots; an entry beyond them is dropped.
  void Append(RegistrationEntry* entry);
  void Finish(RegistrationEntry*** list) const;

 private:
  int32_t* count_;
  RegistrationEntry** slots_;
  int32_t capacity_;
};

void FillEntry(RegistrationEntry& entry, const char* name, RecordKind kind, const void* descriptor);

// The body of every plug-in's GetQEVFunctions: null out arguments are left
// alone and nothing thrown while registering reaches the host (whatever was
// appended by then stays counted).
inline void ServeRegistration(int32_t* count, RegistrationEntry*** list,
                              void (*registerAll)(int32_t*, RegistrationEntry***)) noexcept {
  if (count == nullptr || list == nullptr) return;
  try {
    registerAll(count, list);
  } catch (...) {
  }
}

}  // namespace qev
