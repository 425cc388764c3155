/*
 * Finds external command-line programs, runs them and reads back what they print. RunGisTool looks
 * the tool up in a constant table, searches PATH for it, has its two output streams written to
 * files in a scratch folder, reads those into the result and, on a non-zero exit status, boils
 * standard error down to one line. The scratch folder lives only as long as its object, so
 * anything needed from it must be read or moved before that object goes out of scope.
 */
#include "host/gis/gis_tool.h"

#include <atomic>
#include <cstdlib>

#include "host/gis/tool_process.h"
#include "platform/system/process_ids.h"

namespace qevhost {
namespace {

struct ToolName {
  GisTool tool;
  const char* name;
  const char* package;  // the Debian package that installs it
};

// The first row doubles as Entry's fallback, so reordering the rows changes what an unlisted value
// maps to.
constexpr ToolName kToolNames[] = {
    {GisTool::Ogr2Ogr, "ogr2ogr", "gdal-bin"},
    {GisTool::OgrInfo, "ogrinfo", "gdal-bin"},
    {GisTool::GdalTranslate, "gdal_translate", "gdal-bin"},
    {GisTool::GdalWarp, "gdalwarp", "gdal-bin"},
    {GisTool::GdalInfo, "gdalinfo", "gdal-bin"},
    {GisTool::ProjInfo, "projinfo", "proj-bin"},
};

// The reference points into the constant table, so callers may keep it for as long as they like.
const ToolName& Entry(GisTool tool) {
  for (const ToolName& entry : kToolNames)
    if (entry.tool == tool) return entry;
  return kToolNames[0];
}

#ifdef _WIN32
constexpr char kPathSeparator = ';';
// Appended by hand because FindGisTool tests for the exact file name, and no shell is there to try
// extensions.
constexpr const char* kProgramSuffix = ".exe";
#else
constexpr char kPathSeparator = ':';
constexpr const char* kProgramSuffix = "";
#endif

// The line of a tool's standard error that says why: its first "ERROR" line
// (without the "ERROR 1: "), else its first line that is no list of drivers
// or progress.
std::string Reason(const std::string& text) {
  std::string first;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    // A last line without a newline ends at the end of the text; `from` then becomes size + 1 and
    // the loop stops.
    if (to == std::string::npos) to = text.size();
    std::string line = text.substr(from, to - from);
    from = to + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    line = line.substr(start);
    // A prefix test: "ERROR 4: a.shp: not found" gives "a.shp: not found", since only the first ":
    // " is cut at.
    if (line.rfind("ERROR", 0) == 0) {
      const std::size_t colon = line.find(": ");
      return colon == std::string::npos ? line : line.substr(colon + 2);
    }
    // Only a candidate: the loop goes on, because an ERROR line further down takes precedence over
    // it.
    if (first.empty() && line != "FAILURE:" && line.rfind("->", 0) != 0 &&
        line.rfind("INFO", 0) != 0 && line.rfind("using driver", 0) != 0 &&
        line.rfind("0...10", 0) != 0)
      first = line;
  }
  // Still empty when no line qualified; RunGisTool then leaves out the colon after the exit
  // status.
  return first;
}

}  // namespace

const char* GisToolName(GisTool tool) {
  return Entry(tool).name;
}

// Folders are tried in PATH order and the first match wins.
std::optional<std::filesystem::path> FindGisTool(GisTool tool) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  const std::string folders = path;
  const std::string name = std::string(Entry(tool).name) + kProgramSuffix;
  // With "/usr/bin:/bin" (13 characters) `from` goes 0, 9, 14 and the loop ends. `<=` lets it
  // visit an empty last entry too, which the test for absolute folders then skips.
  for (std::size_t from = 0; from <= folders.size();) {
    std::size_t to = folders.find(kPathSeparator, from);
    if (to == std::string::npos) to = folders.size();
    const std::filesystem::path folder = folders.substr(from, to - from);
    from = to + 1;
    // A relative folder (".", or the empty entry) would run whatever the
    // current folder holds under the tool's name.
    if (!folder.is_absolute()) continue;
    std::error_code code;
    const std::filesystem::path candidate = folder / name;
    // With the error_code overload a folder that cannot be read counts as no match instead of
    // throwing, and the search moves on.
    if (std::filesystem::is_regular_file(candidate, code)) return candidate;
  }
  return std::nullopt;
}

GisToolRun RunGisTool(GisTool tool, const std::vector<std::string>& arguments) {
  GisToolRun run;
  const ToolName& entry = Entry(tool);
  const auto program = FindGisTool(tool);
  if (!program) {
    run.error = std::string(entry.name) +
                " is not installed: GDAL's and PROJ's command-line tools are needed for this "
                "(Debian: apt-get install gdal-bin proj-bin; scripts/setup installs them)";
    return run;
  }
  // Declared before the run so that it outlives both reads below; its destructor removes the two
  // files on every return.
  ScratchFolder scratch;
  if (!scratch.ok()) return run.error = scratch.error(), run;
  const ToolExit exited = RunToFiles(*program, arguments, scratch.File("out"), scratch.File("err"));
  if (!exited.ok()) {
    run.error = std::string(entry.name) + " could not be started: " + exited.error;
    return run;
  }
  // Set only once the program has started and ended; the earlier returns leave `ran` false and the
  // status at -1.
  run.exitStatus = exited.value;
  run.ran = true;
  // Reads in pieces of 65536 bytes and in binary mode, so the bytes arrive unchanged. A file that
  // cannot be opened gives an empty string.
  auto read = [&](const std::filesystem::path& file) {
    std::string text;
    if (FILE* f = std::fopen(file.string().c_str(), "rb")) {
      char piece[1 << 16];
      for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, f)) > 0;) text.append(piece, n);
      std::fclose(f);
    }
    return text;
  };
  run.output = read(scratch.File("out"));
  run.errors = read(scratch.File("err"));
  // Output and errors stay in the result on failure too; `error` only adds the short form, such as
  // "ogrinfo failed (exit status 1): " and the reason.
  if (run.exitStatus != 0) {
    const std::string tail = Reason(run.errors);
    run.error = std::string(entry.name) + " failed (exit status " + std::to_string(run.exitStatus) +
                ")" + (tail.empty() ? "" : ": " + tail);
  }
  return run;
}

qev::Result<std::string> LocalPathForTool(const std::string& path) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  if (code || !(std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status)))
    return qev::Refused("no such file " + path);
  const std::filesystem::path absolute = std::filesystem::absolute(path, code);
  if (code) return qev::Refused(path + ": " + code.message());
  qev::Result<std::string> local;
  // "-a.tif" in the folder /data becomes "/data/-a.tif", which no longer starts with a dash.
  local.value = absolute.lexically_normal().string();
  return local;
}

ScratchFolder::ScratchFolder() {
  // Shared by all scratch folders of the process and atomic, so objects made on different threads
  // get different numbers; the process id keeps running processes apart.
  static std::atomic<unsigned> counter{0};
  std::error_code code;
  const std::filesystem::path base = std::filesystem::temp_directory_path(code);
  if (code) {
    error_ = "no folder for temporary files: " + code.message();
    return;
  }
  const std::filesystem::path folder =
      base /
      ("qevhost-gis-" + std::to_string(qev::CurrentProcessId()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(folder, code);  // a crashed run of the same number
  if (!std::filesystem::create_directory(folder, code)) {
    error_ = "cannot make a temporary folder " + folder.string() + ": " + code.message();
    return;
  }
  // Set only after the folder was made: until then ok() is false and the destructor has nothing to
  // remove.
  path_ = folder;
}

ScratchFolder::~ScratchFolder() {
  // Takes the error code and drops it, since an exception leaving a destructor would end the
  // program.
  std::error_code code;
  if (!path_.empty()) std::filesystem::remove_all(path_, code);
}

}  // namespace qevhost
