/*
 * Records each block it allocates in a set, which decides what may be freed and what is left to
 * release at destruction.
 */
#include "host/core/host_memory.h"

#include <cstdlib>

namespace qevhost {

HostMemory::~HostMemory() {
  for (void* block : blocks_) std::free(block);
}

void* HostMemory::Allocate(int32_t bytes) {
  if (bytes < 0) return nullptr;
  // calloc may return null for a size of 0, which would look like a failure, so one byte is asked
  // for.
  void* block = std::calloc(bytes == 0 ? 1 : static_cast<std::size_t>(bytes), 1);
  if (block != nullptr) blocks_.insert(block);
  return block;
}

bool HostMemory::Free(void* block) {
  if (block == nullptr || blocks_.erase(block) == 0) return false;
  std::free(block);
  return true;
}

}  // namespace qevhost
