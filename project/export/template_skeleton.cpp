#include "project/export/template_skeleton.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/system/temporary_names.h"

namespace qev {

std::string ReadTemplateSkeleton(const std::string& directory) {
  // Without the module's directory the name would be looked up wherever the
  // host happens to run.
  if (directory.empty()) return kMissingSkeletonTemplate;
  // Binary, so the skeleton's bytes reach the host exactly as stored.
  std::ifstream in(directory + kTemplateSkeletonName, std::ios::binary);
  if (!in) return kMissingSkeletonTemplate;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// Leftovers of exports that crashed between writing and renaming.
void RemoveStaleLastTemplates(const std::string& directory) {
  const std::string prefix = "." + std::string(kLastTemplateName) + ".";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && IsStaleTemporary(name))
      std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace

bool WriteLastTemplate(const std::string& directory, const std::string& text) {
  if (directory.empty()) return false;
  RemoveStaleLastTemplates(directory);
  // Written aside and renamed over the old copy, so a crash midway leaves
  // the old copy whole rather than an empty file.
  const std::filesystem::path temporary = directory + TemporaryNameFor(kLastTemplateName);
  std::error_code failed;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out.fail()) {
      std::filesystem::rename(temporary, directory + kLastTemplateName, failed);
      if (!failed) return true;
    }
  }
  std::filesystem::remove(temporary, failed);
  return false;
}

}  // namespace qev
