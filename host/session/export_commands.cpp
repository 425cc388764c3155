// export [DIR] ... end: the project type's export command with the block's
// run-dialog actions, then the template it composed, run into DIR.
#include <filesystem>

#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/session/arguments.h"
#include "host/session/dialog_input.h"
#include "host/session/session.h"
#include "host/template/template_runner.h"

namespace qevhost {
namespace {

// The template an export callback hands over; the host frees it.
std::string ComposeTemplate(Session& s, const ExportInfo& command, const CommandBlock& block) {
  // Starts null, so a callback that hands over nothing yields an empty template; freeing null does
  // nothing.
  char* text = nullptr;
  WithDialogInput(s, block, "run> ", [&] { command.callback(TheHostHandle, &text); });
  // The text is copied before it is freed, so the returned string does not depend on the
  // callback's buffer.
  std::string composed = text ? text : "";
  std::free(text);
  return composed;
}

void Export(Session& s, const std::vector<std::string>& given, const CommandBlock& block) {
  std::vector<std::string> args = given;
  // The flag is taken out first, so that the count below is about DIR alone: two words are
  // accepted only when one of them is --force.
  const bool force = TakeFlag(args, "--force");
  if (args.size() > 1) return s.Fail("export takes a DIR, and --force");
  HostState& host = s.host();
  if (host.project().type == nullptr) return s.Fail("no project is open");
  const ExportInfo* command = host.plugins().FindExport(host.project().type->projectType);
  if (command == nullptr)
    return s.Fail("the " + host.project().type->projectType + " project type has no export");

  // Stored in the host before anything is written, so `template` can print it even if the run
  // below fails. A cancelled export replaces the earlier template too.
  host.lastTemplate() = ComposeTemplate(s, *command, block);
  const std::string& composed = host.lastTemplate();
  // A template of nothing but # and line ends, or an empty one, counts as cancelled. The test
  // comes before the folder is made, so a cancelled export creates none.
  if (composed.find_first_not_of("#\n") == std::string::npos) {
    s.out() << "export: cancelled, nothing written\n";
    return;
  }

  // The error code keeps these calls from throwing. Its value is not read: the is_directory test
  // decides, so a folder that already exists is accepted.
  std::error_code ec;
  const std::filesystem::path folder =
      args.empty() ? std::filesystem::current_path(ec) : std::filesystem::path(args[0]);
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec))
    return s.Fail("cannot make the export folder " + folder.string());

  TemplateSettings settings;
  settings.exportFolder = folder;
  // The size is read after the dialogs have run, so it is that of the grid as they left it.
  settings.rows = host.grid().NumRows();
  settings.columns = host.grid().NumColumns();
  settings.runModels = host.settings().runModels;
  settings.force = force;
  for (const auto& [name, path] : host.settings().programs) settings.programs[name] = path;
  HostEnvironment environment(host);
  const TemplateRunner runner(settings, EnvironmentEvaluators(environment),
                              [&host](const std::string& text) { host.Alert(text); });
  const TemplateRunResult result = runner.Run(composed);
  // Files and programs are listed before the error is looked at, so a run that stopped halfway
  // still shows what it had written.
  for (const WrittenFile& f : result.files) s.out() << "export: wrote " << f.path.string() << '\n';
  for (const ProgramRun& p : result.programs)
    s.out() << "export: program " << p.program << ": " << p.outcome.Describe() << '\n';
  if (!result.ok()) s.Fail("export template " + result.error->Describe());
}

void Template(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  if (s.host().lastTemplate().empty()) return s.Fail("no export has composed a template yet");
  s.out() << s.host().lastTemplate();
  // back() needs a text that is not empty, which the return above ensures.
  if (s.host().lastTemplate().back() != '\n') s.out() << '\n';
}

}  // namespace

void AddExportCommands(std::vector<Command>& commands) {
  commands.push_back({"export", "export [DIR] [--force] ... end",
                      "run the export command with the block's run-dialog actions, then write its "
                      "template into DIR (--force: also over read-only files)",
                      0, 2, true, &Export});
  commands.push_back({"template", "template", "print the template the last export composed", 0, 0,
                      false, &Template});
}

}  // namespace qevhost
