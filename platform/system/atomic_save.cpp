/*
 * Saves text by following the path's links to the real file, checking whether that file may be
 * replaced, and then writing through a temporary in the same folder. The checks come before
 * anything is created, so a refusal leaves the old file as it was. Every failure comes back as a
 * message that starts with the path as the caller gave it or includes it, not the link's target.
 */
#include "platform/system/atomic_save.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/system/output_file.h"

namespace qev {
namespace {

// The file a path names once its links are followed, even one that does
// not exist yet; refused for a loop of links.
Result<std::filesystem::path> LinkedFile(std::filesystem::path path) {
  Result<std::filesystem::path> linked;
  // The limit ends a loop of links: up to 39 links in a row are followed, since the last round
  // must find something that is not a link.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code code;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, code)))
      return linked.value = std::move(path), linked;
    const std::filesystem::path link = std::filesystem::read_symlink(path, code);
    if (code) return Refused(code.message());
    // A relative link counts from the folder that holds it: /a/b pointing to c leads to /a/c.
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return Refused("too many levels of links");
}

}  // namespace

std::string SaveFileAtomically(const std::string& path, const std::string& text,
                               const ReplaceRules& rules) {
  const Result<std::filesystem::path> linked = LinkedFile(path);
  if (!linked.ok()) return "cannot write " + path + ": " + linked.error;
  const std::filesystem::path& target = linked.value;
  int code = 0;
  std::optional<FolderHandle> folder = FolderHandle::Open(target.parent_path(), &code);
  if (!folder) return "cannot write " + path + ": " + std::strerror(code);
  const std::string name = target.filename().string();
  const std::optional<ExistingFile> existing = folder->Existing(name);
  if (existing && !rules.force) {
    if (!existing->writable)
      return path + " is read-only, so it was not replaced (write --force to replace it)";
    if (!rules.ownStart.empty() && folder->Start(name, rules.ownStart.size()) != rules.ownStart)
      return path + " is not " + std::string(rules.ownWhat) +
             ", so it was not replaced (write --force to replace it)";
  }
  // A save that crashed before its rename left its temporary here.
  RemoveStaleTemporaries(*folder);
  std::string why;
  // The folder handle is moved away here, so whatever needs it, such as the checks and the
  // cleanup, must come earlier.
  std::optional<OutputFile> file = OutputFile::Create(std::move(*folder), name, &why);
  if (!file) return "cannot write " + path + ": " + why;
  // A new file has no earlier mode to keep.
  if (existing) file->KeepMode(existing->mode);
  file->Write(text);
  if (const Status committed = file->Commit(); !committed.ok())
    return "cannot write " + path + ": " + committed.error;
  return {};
}

}  // namespace qev
