#include "bench/heap_tracking.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> heapBytes{0};
std::atomic<std::int64_t> heapPeak{0};

void Forget(void* p) {
  if (p)
    heapBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)),
                        std::memory_order_relaxed);
}

}  // namespace

namespace qevbench {

std::int64_t Allocations() {
  return allocations.load();
}
std::int64_t HeapBytes() {
  return heapBytes.load();
}
std::int64_t HeapPeak() {
  return heapPeak.load();
}
void ResetHeapPeak() {
  heapPeak.store(heapBytes.load());
}

}  // namespace qevbench

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const std::int64_t now = heapBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p))) +
                           static_cast<std::int64_t>(malloc_usable_size(p));
  for (std::int64_t peak = heapPeak.load();
       now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
  }
  return p;
}
// These are the replacements of new and delete, so free() is their match; g++
// 12 sees the replaced new inlined beside it and warns otherwise.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  Forget(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Forget(p);
  std::free(p);
}
