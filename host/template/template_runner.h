// The host's export-template runner. A template is text, one directive a
// line; blank lines and lines whose first non-blank is "#" are skipped,
// leading blanks are ignored. docs/template-language.md has the full rules.
//
//   Alert: "TEXT"              shows TEXT to the user
//   File: NAME                 output goes to NAME in the export folder
//   Text: REST                 REST as it stands, with a line end
//   Line: EXPR; EXPR; ...      the values, one blank between them
//   Grid: EXPR                 EXPR per block, a line per row (rows outer)
//   Cells: COND; EXPR; ...     a line of EXPRs per block where COND holds
//   Count: VAR = COND          the number of blocks where COND holds
//   Uniform: VAR = EXPR        EXPR's value if every block has it, else $N/A
//   Set: VAR = EXPR
//   Loop: VAR from EXPR to EXPR ... End loop     inclusive, nests
//   If: EXPR ... [Else:] ... End if              nests
//   Run: PROGRAM ARG...        a program from the host's list, no shell
//
// Before a directive's argument is read, every {VAR} in it becomes the
// variable's value. Values print as integers in decimal, reals in the
// shortest form that reads back the same, texts as they are, and "$N/A".
// The first error stops the run: what was finished stays, the file being
// written is dropped, and the error names the template line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/template/program_launcher.h"
#include "host/template/template_evaluators.h"
#include "host/template/template_program.h"

namespace qevhost {

// A loop's range is refused before it starts when it is longer than this.
inline constexpr int64_t kMaxLoopIterations = 1000000;
// Every directive run and every grid row a Grid: writes or a Cells:,
// Count: or Uniform: goes through is a step; a run
// stops rather than exceed this.
inline constexpr int64_t kMaxTemplateSteps = 100000000;

struct TemplateSettings {
  std::filesystem::path exportFolder;
  int32_t rows = 0;
  int32_t columns = 0;
  bool runModels = false;  // the host's --run-models
  bool force = false;      // export --force: read-only files are replaced too
  // Programs Run: may start: the name a template uses, and the executable.
  std::map<std::string, std::filesystem::path, std::less<>> programs;
  // Lower only where runs must stay short, as in the fuzz targets.
  int64_t maxLoopIterations = kMaxLoopIterations;
  int64_t maxSteps = kMaxTemplateSteps;
};

using AlertSink = std::function<void(const std::string& text)>;

struct WrittenFile {
  std::string name;            // as the template named it
  std::filesystem::path path;  // where it was written
};

struct ProgramRun {
  std::string program;  // as the template named it
  std::vector<std::string> arguments;
  ProgramOutcome outcome;
};

struct TemplateRunResult {
  std::vector<WrittenFile> files;    // in the order they were completed
  std::vector<ProgramRun> programs;  // in the order they ran
  std::optional<TemplateError> error;
  bool ok() const { return !error.has_value(); }
};

class TemplateRunner {
 public:
  TemplateRunner(TemplateSettings settings, TemplateEvaluators evaluators, AlertSink alert);

  // Never throws; a failure of any kind becomes the result's error.
  TemplateRunResult Run(std::string_view templateText) const;

 private:
  TemplateSettings settings_;
  TemplateEvaluators evaluators_;
  AlertSink alert_;
};

}  // namespace qevhost
