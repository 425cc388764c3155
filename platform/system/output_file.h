// Files written whole or not at all, kept inside one folder: the output
// files of a template run in the export folder, and every save (atomic_save.h).
//
// A name is refused when it is empty, absolute, holds a ".." part, or
// leads out of the folder once the symbolic links already there are
// followed. A file is written to a fresh temporary beside its target and
// renamed over it only when complete, so a failed or stopped run never
// leaves half a file (an older file of that name stays as it was). Writes
// go through an open handle on the folder (folder_handle.h).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/folder_handle.h"
#include "platform/system/result.h"

namespace qev {

// The resolved target, or (in `error`) why the name is refused.
struct OutputPath : Status {
  std::filesystem::path path;
};

// `folder` must already be canonical (see CanonicalFolder).
OutputPath ResolveOutputPath(const std::filesystem::path& folder, std::string_view name);

// The export folder with its links resolved; refused when it is not an
// existing folder.
Result<std::filesystem::path> CanonicalFolder(const std::filesystem::path& folder);

// Removes the temporaries (of any target) that crashed runs left in
// `folder`: those of the naming scheme whose owner process is gone.
void RemoveStaleTemporaries(const FolderHandle& folder);

class OutputFile {
 public:
  // Opens a fresh temporary for the file `name` of `folder`, which it keeps
  // open until the end, so the file lands in that folder whatever happens
  // to the paths meanwhile. Nullopt and the reason in `error`.
  static std::optional<OutputFile> Create(FolderHandle folder, const std::string& name,
                                          std::string* error);

  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  OutputFile(const OutputFile&) = delete;
  ~OutputFile();  // discards what was not committed

  // Buffered; false (and the reason kept for Commit) on the first failure.
  bool Write(std::string_view text);
  // Flushes, closes and renames over the target. The reason when any byte
  // did not reach the file.
  Status Commit();
  void Discard();
  // The permission bits the file gets when it is committed (those of the
  // file it replaces); without this call, the defaults for a new file.
  void KeepMode(uint32_t mode) { mode_ = mode; }

 private:
  OutputFile(FolderHandle folder, std::FILE* stream, std::string temporary, std::string target)
      : folder_(std::move(folder)),
        stream_(stream),
        temporary_(std::move(temporary)),
        target_(std::move(target)) {}

  FolderHandle folder_;
  std::FILE* stream_ = nullptr;
  std::string temporary_;
  std::string target_;
  int writeError_ = 0;  // errno of the first failed write
  std::optional<uint32_t> mode_;
};

}  // namespace qev
