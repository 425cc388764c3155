// An open folder that files are written through by names relative to it.
// Holding the folder open, and opening every subfolder on a name without
// following any link, means no folder swapped for a link between the check
// of a name and the write can lead the write anywhere else.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qevhost {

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
  // The names of the folder's entries, "." and ".." left out.
  std::vector<std::string> Names() const;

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
