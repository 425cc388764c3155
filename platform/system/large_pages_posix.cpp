#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/system/large_pages.h"

namespace qev {
namespace {

// Whether an advised fault takes a huge page only when one is free. Where the
// policy ("madvise", "defer+madvise", "always") makes it wait while the
// kernel compacts memory, a machine whose memory is full of file cache pays
// several times what the small pages cost, so those blocks are not advised.
bool LargePagesWithoutWaiting() {
  static const bool withoutWaiting = [] {
    std::FILE* policy = std::fopen("/sys/kernel/mm/transparent_hugepage/defrag", "r");
    if (policy == nullptr) return false;
    char text[128] = {};
    const bool read = std::fgets(text, sizeof text, policy) != nullptr;
    std::fclose(policy);
    return read &&
           (std::strstr(text, "[defer]") != nullptr || std::strstr(text, "[never]") != nullptr);
  }();
  return withoutWaiting;
}

}  // namespace

// Only whole huge pages are advised: the kernel would split a partial one.
void AdviseLargePages(void* block, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (start + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  const std::uintptr_t last = (start + bytes) & ~(kLargePageBytes - 1);
  if (last > first && LargePagesWithoutWaiting())
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace qev
