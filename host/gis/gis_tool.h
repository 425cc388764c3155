// GDAL's and PROJ's command-line tools, run as separate programs: one set of
// tools serves the 64-bit and the 32-bit host alike (GDAL's libraries cannot
// be installed for both on one system). Each tool is run by its fixed name,
// found in an absolute folder of PATH, without a shell, with its arguments as
// a list, its input the null device and what it prints kept for the caller.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/result.h"

namespace qevhost {

enum class GisTool { Ogr2Ogr, OgrInfo, GdalTranslate, GdalWarp, GdalInfo, ProjInfo };

// "ogr2ogr", "gdal_translate", ... as the tool is called on every system.
const char* GisToolName(GisTool tool);

// `error`: why it did not run, or what its failure was, for people; empty
// only when it ran and exited with status 0.
struct GisToolRun : qev::Status {
  bool ran = false;     // the program started and exited
  int exitStatus = -1;  // when it ran
  std::string output;   // what it wrote to standard output
  std::string errors;   // to standard error
};

// The program's path, or nullopt when no absolute folder of PATH has it.
std::optional<std::filesystem::path> FindGisTool(GisTool tool);

// Runs the tool and waits. `failure` is set unless it exited with status 0:
// "ogr2ogr is not installed (...)", or its exit status and the last lines it
// wrote to standard error.
GisToolRun RunGisTool(GisTool tool, const std::vector<std::string>& arguments);

// The path as a tool is given it: absolute, of a file or folder that exists
// here, so that a name starting with "-" is no option and none is a network
// address or a database connection GDAL would open instead.
qev::Result<std::string> LocalPathForTool(const std::string& path);

// A folder for a tool's intermediate files, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool ok() const { return !path_.empty(); }
  const std::string& error() const { return error_; }
  std::filesystem::path File(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace qevhost
