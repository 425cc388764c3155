// `qevhost --skeleton FILE`: the plug-in folder as the plug-ins see it with
// FILE installed as their template skeleton, without touching the folder
// itself. A session folder of links to the plug-in folder's files (copies
// where the system makes no links), FILE linked in as AQUINOX.MET; it is
// removed when the session ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/system/result.h"

namespace qevhost {

inline constexpr char kSkeletonFileName[] = "AQUINOX.MET";

class SkeletonFolder {
 public:
  // Refused, saying why, when FILE is no readable file or the folder cannot
  // be made.
  static qev::Result<std::unique_ptr<SkeletonFolder>> Make(const std::filesystem::path& plugins,
                                                           const std::filesystem::path& skeleton);
  ~SkeletonFolder();
  SkeletonFolder(const SkeletonFolder&) = delete;
  SkeletonFolder& operator=(const SkeletonFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit SkeletonFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace qevhost
