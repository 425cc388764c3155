/*
 * Reaches files by joining their names to a stored path, and counts on an open handle, the pin, to
 * hold the folder at the end of that path in place. Open resolves links before it pins; Subfolder
 * pins one step after another and hands the last pin to the new handle. Failures of the system
 * calls are turned into errno values, so callers need not know Windows codes. A handle owns its
 * pin: a move leaves null behind, and the destructor closes what is left.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "host/template/folder_handle.h"

namespace qevhost {
namespace {

namespace fs = std::filesystem;

// Several codes share one errno value: a file that another program holds open (a sharing
// violation) reads as EACCES, just like a denied access. Codes not listed become EIO.
int ErrnoOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

// The folder opened as itself, not what a link or junction there points to;
// others may read and write in it but not rename or remove it.
HANDLE PinFolder(const fs::path& folder, bool refuseLink, int* error) {
  // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. Leaving FILE_SHARE_DELETE out
  // of the sharing is what blocks a rename or removal while the pin is open.
  const HANDLE pin = CreateFileW(
      folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (pin == INVALID_HANDLE_VALUE) return *error = ErrnoOf(GetLastError()), nullptr;
  BY_HANDLE_FILE_INFORMATION info{};
  // The attributes come from the open handle, not from the path, so they describe exactly what was
  // pinned. A refused link gives ELOOP, a plain file ENOTDIR.
  if (!GetFileInformationByHandle(pin, &info) ||
      !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (refuseLink && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))) {
    CloseHandle(pin);
    *error = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? ELOOP : ENOTDIR;
    return nullptr;
  }
  return pin;
}

}  // namespace

std::optional<FolderHandle> FolderHandle::Open(const fs::path& folder, int* error) {
  std::error_code code;
  // The folder itself may be reached through links.
  const fs::path resolved = fs::canonical(folder.empty() ? fs::path(".") : folder, code);
  // Whatever kept the path from resolving, the caller gets ENOENT.
  if (code) return *error = ENOENT, std::nullopt;
  // No link need be refused here, as canonical has already followed them; PinFolder fills in the
  // error itself.
  HANDLE pin = PinFolder(resolved, false, error);
  if (pin == nullptr) return std::nullopt;
  return FolderHandle(resolved, pin);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : path_(std::move(other.path_)), pin_(other.pin_) {
  other.pin_ = nullptr;
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
  if (this != &other) {
    // The old pin must go before it is overwritten, or its folder would stay locked against
    // renaming until the process ends.
    if (pin_ != nullptr) CloseHandle(pin_);
    path_ = std::move(other.path_);
    pin_ = other.pin_;
    other.pin_ = nullptr;
  }
  return *this;
}

FolderHandle::~FolderHandle() {
  if (pin_ != nullptr) CloseHandle(pin_);
}

// Each step is pinned before the next is opened, so no step can be swapped
// for a link once checked.
std::optional<FolderHandle> FolderHandle::Subfolder(const fs::path& relative, int* error) const {
  fs::path current = path_;
  // A second pin on this same folder, since the result owns its pin and may outlive this handle.
  // For an empty `relative` it is the pin returned.
  HANDLE pin = PinFolder(current, false, error);
  if (pin == nullptr) return std::nullopt;
  for (const fs::path& part : relative) {
    if (part.empty() || part == ".") continue;
    // Joined to the path, ".." would climb out of this folder.
    if (part == "..") {
      CloseHandle(pin);
      return *error = EACCES, std::nullopt;
    }
    current /= part;
    // The parent's pin is let go only after the child has been opened. For "a/b": pin a, release
    // this folder, pin b, release a, and return b's pin.
    HANDLE next = PinFolder(current, true, error);
    CloseHandle(pin);
    if (next == nullptr) return std::nullopt;
    pin = next;
  }
  return FolderHandle(current, pin);
}

std::FILE* FolderHandle::CreateNewFile(const std::string& name, int* error) const {
  // CREATE_NEW never opens what exists, a link included.
  const HANDLE file = CreateFileW((path_ / name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return *error = ErrnoOf(GetLastError()), nullptr;
  // Binary: the lines keep the line feeds the template wrote.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    *error = errno;
    // The handle still belongs to this function, as no descriptor took it. It is closed before
    // Remove because it was opened without sharing deletion, so DeleteFileW would fail.
    CloseHandle(file);
    Remove(name);
    return nullptr;
  }
  std::FILE* stream = _fdopen(fd, "wb");
  if (stream == nullptr) {
    *error = errno;
    // By now the descriptor owns the handle, and _close closes both; a CloseHandle as well would
    // close it twice.
    _close(fd);
    Remove(name);
  }
  return stream;
}

int FolderHandle::Rename(const std::string& from, const std::string& to) const {
  // Windows will not replace a read-only file; whoever renames over one has
  // already decided that it may be replaced.
  const DWORD attributes = GetFileAttributesW((path_ / to).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW((path_ / to).c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  // Without MOVEFILE_REPLACE_EXISTING an existing `to` would make the move fail; with
  // MOVEFILE_WRITE_THROUGH the call returns only once the move has reached the disk.
  if (MoveFileExW((path_ / from).c_str(), (path_ / to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  return ErrnoOf(GetLastError());
}

void FolderHandle::Remove(const std::string& name) const {
  DeleteFileW((path_ / name).c_str());
}

std::optional<ExistingFile> FolderHandle::Existing(const std::string& name) const {
  const DWORD attributes = GetFileAttributesW((path_ / name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  ExistingFile file;
  file.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
  // Made up from the one flag so that SetMode can restore it: 0444 has no write bit and sets
  // read-only again, 0666 clears it.
  file.mode = file.writable ? 0666 : 0444;
  return file;
}

std::string FolderHandle::Start(const std::string& name, std::size_t count) const {
  const HANDLE file =
      CreateFileW((path_ / name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string start(count, '\0');
  DWORD got = 0;
  // A shorter file leaves `got` below `count`, and the string is cut to it; a failed read gives an
  // empty string.
  if (!ReadFile(file, start.data(), static_cast<DWORD>(count), &got, nullptr)) got = 0;
  CloseHandle(file);
  start.resize(got);
  return start;
}

// Windows keeps one permission: read-only, when no write bit is set.
int FolderHandle::SetMode(const std::string& name, uint32_t mode) const {
  const fs::path file = path_ / name;
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return ErrnoOf(GetLastError());
  // Only the read-only flag changes, the other attributes being carried over: 0644 & 0222 is 0200
  // and clears it, 0555 & 0222 is 0 and sets it.
  const DWORD wanted = (mode & 0222) == 0 ? attributes | FILE_ATTRIBUTE_READONLY
                                          : attributes & ~FILE_ATTRIBUTE_READONLY;
  if (wanted != attributes && !SetFileAttributesW(file.c_str(), wanted))
    return ErrnoOf(GetLastError());
  return 0;
}

bool FolderHandle::PathLeadsHere() const {
  // Links are followed here, unlike in PinFolder, because the question is where the path takes a
  // program that uses it.
  const HANDLE now = CreateFileW(path_.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (now == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION held{}, found{};
  // Volume serial number and file index, the latter in two halves, together tell whether both
  // handles are open on one folder.
  const bool same =
      GetFileInformationByHandle(pin_, &held) && GetFileInformationByHandle(now, &found) &&
      held.dwVolumeSerialNumber == found.dwVolumeSerialNumber &&
      held.nFileIndexHigh == found.nFileIndexHigh && held.nFileIndexLow == found.nFileIndexLow;
  CloseHandle(now);
  return same;
}

std::vector<std::string> FolderHandle::Names() const {
  std::vector<std::string> names;
  std::error_code code;
  // The error_code forms do not throw: a failure ends the loop and the names gathered so far are
  // returned. The iterator itself skips "." and "..".
  for (fs::directory_iterator it(path_, code), end; !code && it != end; it.increment(code))
    names.push_back(it->path().filename().string());
  return names;
}

}  // namespace qevhost
