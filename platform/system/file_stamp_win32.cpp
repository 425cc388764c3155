#include <io.h>
#include <windows.h>

#include "platform/system/file_stamp.h"

namespace qev {

// The volume and file index stand for device and inode; the time counts
// 100 ns steps.
FileStamp StampOf(std::FILE* file) {
  FileStamp stamp;
  BY_HANDLE_FILE_INFORMATION info{};
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (GetFileInformationByHandle(handle, &info)) {
    stamp.size = static_cast<int64_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    stamp.modifiedNanoseconds =
        static_cast<int64_t>((uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                             info.ftLastWriteTime.dwLowDateTime) *
        100;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  }
  return stamp;
}

}  // namespace qev
