/*
 * Turns a name from a template into a path inside one folder, and writes files through a temporary
 * that is renamed over its target at the end. ResolveOutputPath refuses bad names by their text
 * first and follows links after that. An OutputFile owns its stream and temporary from Create on;
 * stream_ is non-null just while they are pending, and Commit or Discard ends that state.
 * writeError_ keeps the first failure, which stops later writes and the rename.
 */
#include "platform/system/output_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/system/quoting.h"
#include "platform/system/temporary_names.h"

namespace qev {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) {
  // The system's own text ("File too large") does not say which limit.
  if (error == EFBIG)
    return "the file would pass the largest file size allowed (ulimit -f); the old file is kept";
  return std::strerror(error);
}

// Compares whole parts, not characters: for folder /a, the path /ab gives "../ab" and is outside,
// while /a/..b is inside. The folder itself gives "." and is refused too, as no file can take its
// place.
bool IsInside(const fs::path& folder, const fs::path& path) {
  const fs::path relative = path.lexically_relative(folder);
  if (relative.empty() || relative == ".") return false;
  return *relative.begin() != "..";
}

// weakly_canonical stops at a link that points nowhere: where it would
// lead a new file.
std::optional<fs::path> DanglingLinkTarget(const fs::path& path) {
  std::error_code code;
  if (!fs::is_symlink(fs::symlink_status(path, code))) return std::nullopt;
  const fs::path target = fs::read_symlink(path, code);
  if (code) return std::nullopt;
  // A relative target counts from the folder holding the link; an absolute one replaces that
  // folder in the join.
  return (path.parent_path() / target).lexically_normal();
}

}  // namespace

Result<fs::path> CanonicalFolder(const fs::path& folder) {
  std::error_code code;
  Result<fs::path> out;
  // canonical fails on an empty path, so an empty folder is read as the current one.
  out.value = fs::canonical(folder.empty() ? fs::path(".") : folder, code);
  if (code || !fs::is_directory(out.value, code))
    return Refused("the export folder " + QuotedPlain(folder.string()) +
                   " is not an existing folder");
  return out;
}

OutputPath ResolveOutputPath(const fs::path& folder, std::string_view name) {
  OutputPath out;
  if (name.empty()) return Refused("the name is empty");
  if (name.find('\0') != std::string_view::npos) return Refused("the name holds a NUL character");
  const fs::path relative(name);
  if (relative.is_absolute() || relative.has_root_directory())
    return Refused("it is an absolute path");
  // Any ".." part is refused, even in "sub/../x", which would stay inside; "a..b" passes because
  // parts are compared whole.
  for (const fs::path& part : relative)
    if (part == "..") return Refused("it holds a " + QuotedPlain("..") + " part");
  if (!relative.has_filename()) return Refused("it names a folder, not a file");

  // Links already in the folder are followed: a link that points outside
  // takes the name outside too.
  std::error_code code;
  // The weak form is needed because the file, and folders above it, may not exist yet.
  const fs::path resolved = fs::weakly_canonical(folder / relative, code);
  if (code) return Refused("it cannot be resolved: " + code.message());
  out.path = DanglingLinkTarget(resolved).value_or(resolved);
  if (!IsInside(folder, out.path)) return Refused("it leaves the export folder");
  return out;
}

void RemoveStaleTemporaries(const FolderHandle& folder) {
  for (const std::string& name : folder.Names())
    if (IsStaleTemporary(name)) folder.Remove(name);
}

std::optional<OutputFile> OutputFile::Create(FolderHandle folder, const std::string& name,
                                             std::string* error) {
  int code = 0;
  // Another try helps only when the name is taken (EEXIST); any other error ends the loop at once.
  // The folder is moved out only on success, so it stays usable for each attempt.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryNameFor(name);
    std::FILE* stream = folder.CreateNewFile(temporary, &code);
    if (stream != nullptr) return OutputFile(std::move(folder), stream, std::move(temporary), name);
    if (code != EEXIST) break;
  }
  *error = code == EEXIST ? "no free temporary name" : ErrnoText(code);
  return std::nullopt;
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      stream_(other.stream_),
      temporary_(std::move(other.temporary_)),
      target_(std::move(other.target_)),
      writeError_(other.writeError_),
      mode_(other.mode_) {
  // Without this the moved-from object's destructor would close the stream a second time and
  // remove the temporary still being written.
  other.stream_ = nullptr;
}

OutputFile::~OutputFile() {
  Discard();
}

bool OutputFile::Write(std::string_view text) {
  if (stream_ == nullptr || writeError_ != 0) return false;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
    // EIO stands in when errno is 0, since a zero writeError_ would read as success and let Commit
    // rename a short file.
    writeError_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

Status OutputFile::Commit() {
  if (stream_ == nullptr) return Refused("the file is already closed");
  // Cleared so that a failing flush or close does not report an errno left by an earlier call.
  errno = 0;
  const bool flushed = std::fflush(stream_) == 0;
  if (!flushed && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  // Closed even after a failed write or flush, and before the rename; fclose can itself report
  // lost bytes. The stream is gone whatever it returns, hence the null below.
  const bool closed = std::fclose(stream_) == 0;
  if (!closed && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  stream_ = nullptr;
  // Set on the temporary, so the target never appears under its name with other permission bits.
  if (writeError_ == 0 && mode_) writeError_ = folder_.SetMode(temporary_, *mode_);
  if (writeError_ == 0) writeError_ = folder_.Rename(temporary_, target_);
  if (writeError_ != 0) {
    folder_.Remove(temporary_);
    return Refused(ErrnoText(writeError_));
  }
  return {};
}

void OutputFile::Discard() {
  // After Commit the stream is null, so the destructor removes nothing.
  if (stream_ == nullptr) return;
  std::fclose(stream_);
  stream_ = nullptr;
  folder_.Remove(temporary_);
}

}  // namespace qev
