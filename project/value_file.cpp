/*
 * Supplies no value file path and leaves every record unchanged.
 */
#include "project/value_file.h"

namespace qev {

std::string ValueFilePath() {
  return {};
}

void ApplyValueFileText(std::string_view, ProjectRecord&) {}

void ApplyValueFile(ProjectRecord&) noexcept {}

}  // namespace qev
