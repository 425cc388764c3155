/*
 * Answers service lookups by ordinal with two local functions: one finds the project set for a
 * host number, the other allocates with malloc. Their state is global and lasts from test to test,
 * so whoever changes it must put it back.
 */
#include "project/functions/fake_host_services.h"

#include <cstdlib>
#include <map>

#include "contract/services.h"

namespace qev::fake {
namespace {

std::map<int32_t, void*>& Projects() {
  static std::map<int32_t, void*> projects;
  return projects;
}
bool refuseAllocations = false;
// -1 until the first request.
int32_t lastAllocationBytes = -1;

void GetProjectData(int32_t host, void** project) {
  const auto found = Projects().find(host);
  *project = found == Projects().end() ? nullptr : found->second;
}

void* AllocateHostMemory(int32_t, int32_t bytes) {
  // Noted before the refusal is looked at, so refused requests count too.
  lastAllocationBytes = bytes;
  return refuseAllocations ? nullptr : std::malloc(static_cast<std::size_t>(bytes));
}

}  // namespace

void SetProjectData(int32_t host, void* project) {
  Projects()[host] = project;
}
void ClearProjectData() {
  Projects().clear();
}
void RefuseAllocations(bool refuse) {
  refuseAllocations = refuse;
}
int32_t LastAllocationBytes() {
  return lastAllocationBytes;
}

}  // namespace qev::fake

extern "C" void* QEVCB_Service(int32_t ordinal) {
  switch (ordinal) {
    case GetProjectDataOrdinal:
      return reinterpret_cast<void*>(&qev::fake::GetProjectData);
    case AllocateHostMemoryOrdinal:
      return reinterpret_cast<void*>(&qev::fake::AllocateHostMemory);
    default:
      return nullptr;
  }
}
