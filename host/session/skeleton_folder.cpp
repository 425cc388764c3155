/*
 * Builds a folder in the system's temporary directory that stands in for the plug-in folder during
 * one session. Make checks the skeleton before it touches the disk, then places the plug-in
 * folder's files and the skeleton last. The object it returns owns the folder, and its destructor
 * deletes it.
 */
#include "host/session/skeleton_folder.h"

#include <fstream>
#include <system_error>

#include "platform/system/process_ids.h"

namespace qevhost {
namespace {

namespace fs = std::filesystem;

// A link to `target` at `place`, or a copy where links cannot be made.
bool Place(const fs::path& target, const fs::path& place) {
  std::error_code failed;
  fs::create_symlink(target, place, failed);
  if (!failed) return true;
  return fs::copy_file(target, place, failed) && !failed;
}

}  // namespace

qev::Result<std::unique_ptr<SkeletonFolder>> SkeletonFolder::Make(const fs::path& plugins,
                                                                  const fs::path& skeleton) {
  std::error_code failed;
  // A relative link target is resolved from the link's own folder, so both paths are made absolute
  // before linking.
  const fs::path file = fs::absolute(skeleton, failed);
  if (failed || !fs::is_regular_file(file, failed) || !std::ifstream(file))
    return qev::Refused("the skeleton " + skeleton.string() + " is no file that can be read");
  const fs::path source = fs::absolute(plugins, failed);
  fs::path folder = fs::temp_directory_path(failed) /
                    ("qevhost-plugins-" + std::to_string(qev::CurrentProcessId()));
  // Process ids come round again, and create_directories returns false for a folder already there,
  // so a leftover has to go first.
  fs::remove_all(folder, failed);
  if (!fs::create_directories(folder, failed) || failed)
    return qev::Refused("cannot make the plug-in folder " + folder.string() + ": " +
                        failed.message());
  qev::Result<std::unique_ptr<SkeletonFolder>> made;
  // Owned from here on, so the refusals below delete the half-filled folder.
  made.value.reset(new SkeletonFolder(folder));
  for (const fs::directory_entry& entry : fs::directory_iterator(source, failed)) {
    const fs::path name = entry.path().filename();
    // The plug-in folder's own skeleton is left out to keep its name free for the chosen one.
    if (name == kSkeletonFileName || !entry.is_regular_file(failed)) continue;
    if (!Place(entry.path(), folder / name))
      return qev::Refused("cannot place " + entry.path().string() + " in " + folder.string());
  }
  if (failed || !Place(file, folder / kSkeletonFileName))
    return qev::Refused("cannot read the plug-in folder " + source.string() +
                        " or place the skeleton");
  return made;
}

SkeletonFolder::~SkeletonFolder() {
  // Links are removed, never what they point to.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace qevhost
