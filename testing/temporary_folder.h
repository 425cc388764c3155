// Tests' scratch files: a folder made fresh under the system's temporary
// folder, or one file, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qev::testing {

class TemporaryFolder {
 public:
  // `tag` starts the folder's name, so a leftover tells which test made it.
  explicit TemporaryFolder(std::string_view tag = "qev");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void Write(const std::string& name, const std::string& text) const;
  // The file's whole text; "<missing>" when it does not exist.
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// A file holding `content`, for a reader that takes a file name.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view content);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

}  // namespace qev::testing
