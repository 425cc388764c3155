// An open folder that files are written through by names relative to it.
// Holding the folder open, and opening every subfolder on a name without
// following any link, means no folder swapped for a link between the check
// of a name and the write can lead the write anywhere else.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qevhost {

// A file that is there already, as a replacement must treat it.
struct ExistingFile {
  bool writable = true;  // false when the user may not write it, or no one may
  uint32_t mode = 0666;  // its permission bits, for the file that replaces it
};

class FolderHandle {
 public:
  // The folder itself may be reached through links; nullopt and the
  // reason (an errno value) in `error`.
  static std::optional<FolderHandle> Open(const std::filesystem::path& folder, int* error);

  FolderHandle(FolderHandle&& other) noexcept;
  FolderHandle& operator=(FolderHandle&& other) noexcept;
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  ~FolderHandle();

  // The subfolder `relative` (plain names, no "..") beneath this one, with
  // no link followed on the way; itself for an empty path.
  std::optional<FolderHandle> Subfolder(const std::filesystem::path& relative, int* error) const;

  // A new file `name` in this folder, open for writing; never one that
  // exists already and never through a link. Null and `error` on failure.
  std::FILE* CreateNewFile(const std::string& name, int* error) const;
  // Renames within this folder, over `to` when it exists (a link there is
  // replaced, not followed). 0 or an errno value.
  int Rename(const std::string& from, const std::string& to) const;
  // Removes the file `name` of this folder (never what a link points to).
  void Remove(const std::string& name) const;
  // The file `name` of this folder, itself and not what a link points to;
  // nullopt when there is none.
  std::optional<ExistingFile> Existing(const std::string& name) const;
  // Its first `count` bytes (fewer when it is shorter; none when it cannot
  // be read), never read through a link.
  std::string Start(const std::string& name, std::size_t count) const;
  // Gives the file `name` these permission bits; 0 or an errno value.
  int SetMode(const std::string& name, uint32_t mode) const;
  // The names of the folder's entries, "." and ".." left out.
  std::vector<std::string> Names() const;

#if defined(_WIN32)
  // What a program is started in: Windows starts one only by a path.
  const std::filesystem::path& path() const {
    return path_;
  }
  // Whether the path still leads to the folder held open (not to another
  // put in its place since).
  bool PathLeadsHere() const;
#else
  // What a program is started in (fchdir): the folder itself, whatever
  // became of its path.
  int descriptor() const {
    return descriptor_;
  }
#endif

 private:
#if defined(_WIN32)
  // Windows has no calls relative to a folder: the folder is held open
  // without leave to delete, so it cannot be renamed or removed meanwhile,
  // and reached by its path.
  FolderHandle(std::filesystem::path path, void* pin) : path_(std::move(path)), pin_(pin) {}
  std::filesystem::path path_;
  void* pin_ = nullptr;
#else
  explicit FolderHandle(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
#endif
};

}  // namespace qevhost
