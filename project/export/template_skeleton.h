// The files of an export beside the aquinox module: the template skeleton
// read at every export, and the copy of the last composed template.
#pragma once

#include <string>

namespace qev {

inline constexpr char kTemplateSkeletonName[] = "AQUINOX.MET";
inline constexpr char kLastTemplateName[] = "AQUINOX-last.template";

// What the template becomes when the skeleton is missing, so that running it
// tells the user why nothing was written.
inline constexpr char kMissingSkeletonTemplate[] = "Alert: \"Error: AQUINOX.MET file missing!\"\n";

// The skeleton in `directory` (ending with its separator), read whole;
// kMissingSkeletonTemplate when it cannot be opened or the directory is unknown (empty).
std::string ReadTemplateSkeleton(const std::string& directory);

// Writes `text` as the last template in `directory`, replacing an older one;
// false when the file could not be written, which the export ignores.
bool WriteLastTemplate(const std::string& directory, const std::string& text);

}  // namespace qev
