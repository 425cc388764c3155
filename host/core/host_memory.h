// Memory the host hands to plug-ins (AllocateHostMemory) and takes back
// (FreeHostMemory). Only blocks it handed out are freed; anything else is
// refused, so a plug-in's stray pointer cannot corrupt the host's heap.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace qevhost {

class HostMemory {
 public:
  HostMemory() = default;
  HostMemory(const HostMemory&) = delete;
  HostMemory& operator=(const HostMemory&) = delete;
  ~HostMemory();

  // Null for a byte count below 0 or a failed allocation; 0 bytes gives a
  // valid one-byte block.
  void* Allocate(int32_t bytes);
  // False, and nothing freed, for a pointer this host did not hand out.
  bool Free(void* block);
  std::size_t outstanding() const { return blocks_.size(); }

 private:
  std::unordered_set<void*> blocks_;
};

}  // namespace qevhost
