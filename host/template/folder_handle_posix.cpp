/*
 * Does its work through one open directory descriptor, so a name is looked up in that very folder
 * even when its path has been renamed meanwhile. Open and Subfolder obtain the descriptor, and the
 * other methods hand it to the *at calls with a name. Subfolder has the kernel resolve the whole
 * path at once where it can, and otherwise walks it step by step. The handle owns its descriptor:
 * a move passes it on and leaves -1, which the destructor skips.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/template/folder_handle.h"

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

namespace qevhost {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// One step at a time, refusing a link at every step.
int OpenBeneathByWalk(int root, const std::filesystem::path& relative) {
  // The walk closes each folder as it leaves it, so it starts on a copy and the caller's root
  // stays open.
  int current = dup(root);
  if (current < 0) return -1;
  for (const std::filesystem::path& part : relative) {
    if (part.empty() || part == ".") continue;
    const int next = openat(current, part.c_str(), kFolderFlags | O_NOFOLLOW);
    // close may change errno, so the reason openat gave is kept across it.
    const int saved = errno;
    close(current);
    if (next < 0) {
      errno = saved;
      return -1;
    }
    current = next;
  }
  return current;
}

int OpenBeneath(int root, const std::filesystem::path& relative) {
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
  open_how how{};
  how.flags = kFolderFlags;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const long fd = syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how);
  // ENOSYS (a kernel without the call), EPERM (a sandbox may answer so) and EINVAL (flags it does
  // not know) lead to the walk. Any other failure, such as ELOOP for a link on the way, is the
  // final answer.
  if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != EINVAL))
    return static_cast<int>(fd);
#endif
  return OpenBeneathByWalk(root, relative);
}

}  // namespace

std::optional<FolderHandle> FolderHandle::Open(const std::filesystem::path& folder, int* error) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), kFolderFlags);
  if (fd < 0) return *error = errno, std::nullopt;
  return FolderHandle(fd);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : descriptor_(other.descriptor_) {
  // Without this both handles would close the same number, which may belong to another file by
  // then.
  other.descriptor_ = -1;
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

FolderHandle::~FolderHandle() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<FolderHandle> FolderHandle::Subfolder(const std::filesystem::path& relative,
                                                    int* error) const {
  const int fd = relative.empty() ? dup(descriptor_) : OpenBeneath(descriptor_, relative);
  if (fd < 0) return *error = errno, std::nullopt;
  return FolderHandle(fd);
}

std::FILE* FolderHandle::CreateNewFile(const std::string& name, int* error) const {
  // With O_EXCL a name already taken, even by a link, fails with EEXIST. The umask still cuts 0666
  // down.
  const int fd =
      openat(descriptor_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return *error = errno, nullptr;
  std::FILE* stream = fdopen(fd, "w");
  if (stream == nullptr) {
    *error = errno;
    // No stream took over the descriptor, so it is closed here and the empty file just made goes
    // too.
    close(fd);
    unlinkat(descriptor_, name.c_str(), 0);
  }
  return stream;
}

int FolderHandle::Rename(const std::string& from, const std::string& to) const {
  return renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) == 0 ? 0 : errno;
}

void FolderHandle::Remove(const std::string& name) const {
  unlinkat(descriptor_, name.c_str(), 0);
}

std::optional<ExistingFile> FolderHandle::Existing(const std::string& name) const {
  struct stat facts {};
  if (fstatat(descriptor_, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  ExistingFile file;
  // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644 becomes
  // 0644.
  file.mode = facts.st_mode & 07777;
  // No write bit at all is read-only even for one whom access() lets by.
  file.writable = (facts.st_mode & 0222) != 0 &&
                  faccessat(descriptor_, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
  return file;
}

std::string FolderHandle::Start(const std::string& name, std::size_t count) const {
  std::string start(count, '\0');
  const int fd = openat(descriptor_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = read(fd, start.data() + got, count - got);
    // A signal came before any byte was read, so the read is tried again; end of file or another
    // error keeps what has arrived.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  start.resize(got);
  return start;
}

int FolderHandle::SetMode(const std::string& name, uint32_t mode) const {
  return fchmodat(descriptor_, name.c_str(), static_cast<mode_t>(mode), 0) == 0 ? 0 : errno;
}

std::vector<std::string> FolderHandle::Names() const {
  std::vector<std::string> names;
  // Opened afresh, not with dup: a duplicate shares its read position, so a second listing would
  // start where the first ended.
  const int fd = openat(descriptor_, ".", kFolderFlags);
  if (fd < 0) return names;
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) {
    close(fd);
    return names;
  }
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  // Closes fd as well, which fdopendir took over.
  closedir(listing);
  return names;
}

}  // namespace qevhost
