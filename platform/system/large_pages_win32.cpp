#include "platform/system/large_pages.h"

namespace qev {

// Windows gives large pages only to VirtualAlloc(MEM_LARGE_PAGES) in a process
// holding the lock-pages-in-memory right, committed and unpageable at once; a
// desktop host holds no such right, so its arrays stay on 4 KiB pages.
void AdviseLargePages(void*, std::size_t) noexcept {}

}  // namespace qev
