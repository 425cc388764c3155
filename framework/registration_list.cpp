/*
 * Fills the caller's slots with entry pointers and counts them in the caller's variable; entries
 * are not copied.
 */
#include "framework/registration_list.h"

namespace qev {

RegistrationList::RegistrationList(int32_t* count, RegistrationEntry** slots, int32_t capacity)
    : count_(count), slots_(slots), capacity_(capacity) {
  *count_ = 0;
}

void RegistrationList::Append(RegistrationEntry* entry) {
  // With capacity 2, a third entry returns here and the count stays 2.
  if (*count_ >= capacity_) return;
  slots_[*count_] = entry;
  ++*count_;
}

void RegistrationList::Finish(RegistrationEntry*** list) const {
  *list = slots_;
}

// Only the pointers are stored, so name and descriptor must outlive the entry's use.
void FillEntry(RegistrationEntry& entry, const char* name, RecordKind kind,
               const void* descriptor) {
  entry.reserved1 = 0;
  entry.reserved2 = 0;
  entry.reserved3 = 0;
  entry.name = name;
  entry.kind = kind;
  entry.descriptor = descriptor;
}

}  // namespace qev
