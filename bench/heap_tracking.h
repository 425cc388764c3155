// Counts what the benchmarks allocate: heap_tracking.cpp replaces the global
// new and delete of the program it is linked into. The counts are 64-bit in
// every build, so a 32-bit run past 2 GiB reads right.
#pragma once

#include <cstdint>

namespace qevbench {

std::int64_t Allocations();  // operator new calls so far
std::int64_t HeapBytes();    // bytes in use now
std::int64_t HeapPeak();     // the most in use since the last ResetHeapPeak
void ResetHeapPeak();

}  // namespace qevbench
