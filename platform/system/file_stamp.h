// What tells whether a file is the one read before: its size, modification
// time and identity (device and inode, or volume and file index) when opened.
#pragma once

#include <cstdint>
#include <cstdio>

namespace qev {

struct FileStamp {
  int64_t size = -1;
  int64_t modifiedNanoseconds = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  bool known() const { return size >= 0; }
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of an open file; not known() when the system cannot tell.
FileStamp StampOf(std::FILE* file);

}  // namespace qev
