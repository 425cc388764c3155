// The export-template runner on any template, with Run: disabled, a small
// grid and low limits, writing into a scratch folder emptied per input.
// Every file it reports written lies inside the export folder.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_environment.h"
#include "fuzz/fuzz_support.h"
#include "host/template/template_runner.h"

namespace {

// Made at the first call and kept until the process ends, so the inputs share one folder.
const qevfuzz::ScratchFolder& Folder() {
  static const qevfuzz::ScratchFolder folder;
  return folder;
}

// The file's path is resolved first, so ".." and links count as where they lead, even if the file
// does not exist. Paths are compared part by part: for /tmp/a, /tmp/a/b/f is inside, but /tmp/ab/f
// is not, though the text begins alike. The folder is compared as it stands and so must already be
// resolved.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const std::filesystem::path parent = std::filesystem::weakly_canonical(file).parent_path();
  return std::mismatch(folder.begin(), folder.end(), parent.begin(), parent.end()).first ==
         folder.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const qevfuzz::ScratchFolder& folder = Folder();
  folder.Empty();

  qevhost::FakeExpressionEnvironment environment;
  qevfuzz::Populate(environment);

  qevhost::TemplateSettings settings;
  settings.exportFolder = folder.path();
  settings.rows = 3;
  settings.columns = 4;
  settings.runModels = false;
  settings.programs = {{"true", "/bin/true"}};
  settings.maxLoopIterations = 200;
  settings.maxSteps = 5000;

  const qevhost::TemplateRunner runner(settings, qevhost::EnvironmentEvaluators(environment),
                                       [](const std::string&) {});
  const qevhost::TemplateRunResult result = runner.Run(qevfuzz::AsText(data, size));
  // Checked even when the run ended in an error, since files may have been written before it.
  for (const qevhost::WrittenFile& file : result.files) {
    qevfuzz::Check(Inside(file.path, folder.path()),
                   "a file written outside the export folder: " + file.path.string());
  }
  for (const qevhost::ProgramRun& run : result.programs) {
    qevfuzz::Check(!run.outcome.started, "a program started with Run: disabled");
  }
  if (result.error) (void)result.error->Describe();
  return 0;
}
