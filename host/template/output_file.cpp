/*
 * Turns a name into a path within the export folder, then writes that file under a temporary name
 * and puts it in place only once it is complete. ResolveOutputPath compares against the folder as
 * CanonicalFolder returns it, links resolved. Create opens the temporary beside the target, Write
 * fills it and remembers the first error, and Commit closes it and replaces the target. A non-null
 * stream_ means the file is still pending, and the destructor then discards it.
 */
#include "host/template/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/system/file_replace.h"
#include "platform/system/process_info.h"

namespace qevhost {
namespace fs = std::filesystem;

namespace {

#if defined(_WIN32)
// Binary, so that line ends are written as the template wrote them.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_BINARY;
#else
// O_EXCL and O_NOFOLLOW make sure the temporary is a new file and not one reached through a link;
// O_CLOEXEC keeps it from programs started meanwhile.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
#endif

// Keeps the temporary's name within NAME_MAX whatever the target's length.
constexpr std::size_t kTemporaryStemLength = 200;

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Compares names without looking at the disk, so both paths must be resolved already. From /out,
// /out/a/b is "a/b" and inside, while /outer is "../outer" and outside, though its text begins
// alike. The folder itself does not count as inside.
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
  // A relative target counts from the link's own folder, and an absolute one replaces it. Folding
  // ".." lets IsInside judge the result: /out/l leading to ../x becomes /x.
  return (path.parent_path() / target).lexically_normal();
}

}  // namespace

std::optional<fs::path> CanonicalFolder(const fs::path& folder, std::string* error) {
  std::error_code code;
  fs::path canonical = fs::canonical(folder.empty() ? fs::path(".") : folder, code);
  if (code || !fs::is_directory(canonical, code)) {
    *error = "the export folder \"" + folder.string() + "\" is not an existing folder";
    return std::nullopt;
  }
  return canonical;
}

OutputPath ResolveOutputPath(const fs::path& folder, std::string_view name) {
  OutputPath out;
  if (name.empty()) return out.refusal = "the name is empty", out;
  // System calls end a name at the NUL, so the file opened would not be the one checked.
  if (name.find('\0') != std::string_view::npos)
    return out.refusal = "the name holds a NUL character", out;
  const fs::path relative(name);
  if (relative.is_absolute() || relative.has_root_directory())
    return out.refusal = "it is an absolute path", out;
  for (const fs::path& part : relative)
    if (part == "..") return out.refusal = "it holds a \"..\" part", out;
  // A name such as "a/" ends in an empty file name.
  if (!relative.has_filename()) return out.refusal = "it names a folder, not a file", out;

  // Links already in the folder are followed: a link that points outside
  // takes the name outside too.
  std::error_code code;
  // Resolves as much of the path as exists and appends the rest, so a file not made yet passes.
  const fs::path resolved = fs::weakly_canonical(folder / relative, code);
  if (code) return out.refusal = "it cannot be resolved: " + code.message(), out;
  out.path = DanglingLinkTarget(resolved).value_or(resolved);
  if (!IsInside(folder, out.path)) {
    out.path.clear();
    out.refusal = "it leaves the export folder";
  }
  return out;
}

std::optional<OutputFile> OutputFile::Create(const fs::path& target, std::string* error) {
  // With ten-digit numbers the whole name takes 1 + 200 + 1 + 10 + 1 + 10 + 4 = 227 bytes, below
  // the usual NAME_MAX of 255.
  const std::string stem = target.filename().string().substr(0, kTemporaryStemLength);
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary =
        target.parent_path() / ("." + stem + "." + std::to_string(qev::CurrentProcessId()) + "-" +
                                std::to_string(++serial) + ".tmp");
    const int fd = open(temporary.string().c_str(), kCreateFlags, 0666);
    if (fd < 0) {
      // The name is taken, so the next serial is tried; other errors would only come again.
      if (errno == EEXIST) continue;
      *error = ErrnoText(errno);
      return std::nullopt;
    }
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
      *error = ErrnoText(errno);
      close(fd);
      unlink(temporary.string().c_str());
      return std::nullopt;
    }
    return OutputFile(stream, temporary, target);
  }
  *error = "no free temporary name";
  return std::nullopt;
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : stream_(other.stream_),
      temporary_(std::move(other.temporary_)),
      target_(std::move(other.target_)),
      writeError_(other.writeError_) {
  // Keeps the moved-from object's destructor from closing the stream and deleting the temporary.
  other.stream_ = nullptr;
}

OutputFile::~OutputFile() {
  Discard();
}

bool OutputFile::Write(std::string_view text) {
  if (stream_ == nullptr || writeError_ != 0) return false;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
    // errno may still be 0 after a short write; EIO then stands in, since zero means no error.
    writeError_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

bool OutputFile::Commit(std::string* error) {
  if (stream_ == nullptr) return *error = "the file is already closed", false;
  errno = 0;
  // fwrite only fills a buffer, so a full disk may first show here or in fclose.
  const bool flushed = std::fflush(stream_) == 0;
  if (!flushed && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  const bool closed = std::fclose(stream_) == 0;
  if (!closed && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  // fclose ends the stream even when it fails, so it must not be touched again.
  stream_ = nullptr;
  std::string replaceError;
  // After a failed write the replacement is not even tried, and the old target stays as it was.
  if (writeError_ == 0 &&
      !qev::ReplaceFileWith(temporary_.string(), target_.string(), &replaceError))
    writeError_ = EIO;
  if (writeError_ != 0) {
    *error = replaceError.empty() ? ErrnoText(writeError_) : replaceError;
    // Discard does nothing once stream_ is null, so the temporary is removed here.
    unlink(temporary_.string().c_str());
    return false;
  }
  return true;
}

void OutputFile::Discard() {
  if (stream_ == nullptr) return;
  std::fclose(stream_);
  stream_ = nullptr;
  unlink(temporary_.string().c_str());
}

}  // namespace qevhost
