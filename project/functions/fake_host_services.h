// A fake host for tests of plug-in code that calls host services: this
// executable's QEVCB_Service takes precedence over libqevcb's, so the real
// bindings reach these fakes. Only the services below are offered.
// A fake, not the in-process host: the tests need a second host's project
// and a refused allocation, which the one real host never gives.
#pragma once

#include <cstdint>

namespace qev::fake {

// What GetProjectData stores for `host` (null until set).
void SetProjectData(int32_t host, void* project);
void ClearProjectData();

// AllocateHostMemory answers with malloc, or null while refused; tests free
// what it gives with std::free.
void RefuseAllocations(bool refuse);
int32_t LastAllocationBytes();

}  // namespace qev::fake
