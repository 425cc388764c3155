/*
 * Makes scratch folders and files under names built from a tag, the process number and a serial.
 * Each object keeps the path it created and removes it on destruction; an empty path means nothing
 * was created, and the destructors then remove nothing.
 */
#include "testing/temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/system/process_ids.h"
#include "testing/file_text.h"

namespace qev::testing {

namespace fs = std::filesystem;

namespace {

// A name no other process uses (it holds this one's number) and no earlier
// call of this one.
fs::path FreshName(std::string_view tag) {
  // Shared by folders and files, so two objects with the same tag still get different names.
  static int serial = 0;
  return fs::temp_directory_path() / (std::string(tag) + "-" + std::to_string(CurrentProcessId()) +
                                      "-" + std::to_string(++serial));
}

}  // namespace

TemporaryFolder::TemporaryFolder(std::string_view tag) {
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const fs::path candidate = FreshName(tag);
    std::error_code code;
    // create_directory returns false for a folder that already exists, so a leftover is passed
    // over and the next serial tried, up to 100 times.
    if (fs::create_directory(candidate, code)) path_ = fs::canonical(candidate, code);
  }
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
  const fs::path file = FreshName("qev-file");
  std::error_code code;
  // Leaving path_ empty here keeps the destructor from deleting a file this object did not write.
  if (fs::exists(file, code)) return;
  WriteFile(file, std::string(content));
  path_ = file.string();
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) std::remove(path_.c_str());
}

}  // namespace qev::testing
