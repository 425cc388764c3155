/*
 * Takes size, time and identity in one fstat on the open descriptor, so a path renamed meanwhile
 * cannot mix two files; on failure size stays -1 and the stamp is not known().
 */
#include <sys/stat.h>

#include "platform/system/file_stamp.h"

namespace qev {

FileStamp StampOf(std::FILE* file) {
  FileStamp stamp;
  struct stat status {};
  if (fstat(fileno(file), &status) == 0) {
    stamp.size = static_cast<int64_t>(status.st_size);
    stamp.modifiedNanoseconds =
        static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.device = static_cast<uint64_t>(status.st_dev);
    stamp.inode = static_cast<uint64_t>(status.st_ino);
  }
  return stamp;
}

}  // namespace qev
