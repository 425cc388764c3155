// Counts what the benchmarks allocate: heap_tracking.cpp replaces the global
// new and delete of the program it is linked into.
#pragma once

namespace qevbench {

long Allocations();  // operator new calls so far
long HeapBytes();    // bytes in use now
long HeapPeak();     // the most in use since the last ResetHeapPeak
void ResetHeapPeak();

}  // namespace qevbench
