#include "project/export/template_skeleton.h"

#include <fstream>
#include <iterator>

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

bool WriteLastTemplate(const std::string& directory, const std::string& text) {
  if (directory.empty()) return false;
  std::ofstream out(directory + kLastTemplateName, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace qev
