#include "testing/temporary_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "testing/file_text.h"

namespace qev::testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(std::string_view tag) {
  std::string pattern = (fs::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = fs::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
  WriteFile(path_ / name, text);
}

std::string TemporaryFolder::Read(const std::string& name) const {
  if (!fs::exists(path_ / name)) return "<missing>";
  return ReadFile(path_ / name);
}

TemporaryFile::TemporaryFile(std::string_view content) {
  std::string pattern = (fs::temp_directory_path() / "qev-file-XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return;
  path_ = pattern;
  while (!content.empty()) {
    const ssize_t n = write(fd, content.data(), content.size());
    if (n <= 0) break;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  close(fd);
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) std::remove(path_.c_str());
}

}  // namespace qev::testing
