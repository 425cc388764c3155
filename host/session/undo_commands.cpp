// undo and redo, and what every command leaves for them: the project's state
// before a command that changed it.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "host/core/host_state.h"
#include "host/core/project_actions.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Commands that never change the project: no state is taken around them.
constexpr std::string_view kLeaveTheProject[] = {
    "help",         "echo",   "load",   "plugins",     "registrations", "layers",
    "project-text", "eval",   "check",  "grid-values", "objects",       "template",
    "data",         "charts", "render", "map",         "answer",        "trace",
    "undo",         "redo",   "quit",   "exit",        "grid-map"};
// Commands that put another project in place (or none): a fresh history.
constexpr std::string_view kReplaceTheProject[] = {"new", "open", "open-text", "close"};

bool Among(std::string_view name, const auto& table) {
  return std::find(std::begin(table), std::end(table), name) != std::end(table);
}

std::optional<std::string> State(HostState& host) {
  if (host.project().type == nullptr) return std::nullopt;
  try {
    qev::Result<std::string> state = ProjectState(host);
    if (!state.ok()) return std::nullopt;
    return std::move(state.value);
  } catch (...) {
    return std::nullopt;  // the command itself reports a plug-in that throws
  }
}

// Undo or redo one step; after it the project counts as unchanged exactly
// when it is back at the saved state.
void TakeStep(Session& s, bool undo) {
  const std::string command = undo ? "undo" : "redo";
  HostState& host = s.host();
  UndoHistory& history = s.history();
  const auto current = State(host);
  if (!current) return s.Fail(command + ": no project is open");
  const auto step = undo ? history.Undo(*current) : history.Redo(*current);
  if (!step)
    return s.Fail(undo ? "undo: nothing to take back since the project was made or opened"
                       : "redo: nothing was undone since the last change");
  if (const std::string failed = RestoreProjectState(host, step->state, "the kept state");
      !failed.empty())
    return s.Fail(command + ": " + failed);
  if (step->state == history.saved())
    host.MarkProjectUnchanged();
  else
    host.MarkProjectChanged();
  s.out() << command << (undo ? ": took back " : ": did again ") << qev::QuotedPlain(step->command)
          << " (" << history.undoSteps() << " more to undo, " << history.redoSteps()
          << " to redo)\n";
}

void Undo(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  TakeStep(s, true);
}

void Redo(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  TakeStep(s, false);
}

}  // namespace

void RunTracked(Session& s, const Command& command, const std::vector<std::string>& arguments,
                const CommandBlock& block, const std::string& line) {
  const std::string_view name = command.name;
  if (Among(name, kLeaveTheProject)) return command.run(s, arguments, block);
  HostState& host = s.host();
  UndoHistory& history = s.history();
  const void* record = host.project().data;
  if (name == "save") {
    command.run(s, arguments, block);
    if (!host.projectChanged()) history.SetSaved(State(host).value_or(std::string()));
    return;
  }
  if (Among(name, kReplaceTheProject)) {
    command.run(s, arguments, block);
    if (host.project().data == record) return;  // refused: the same project stays
    history.Clear();
    history.SetSaved(State(host).value_or(std::string()));
    return;
  }
  const std::optional<std::string> before = State(host);
  command.run(s, arguments, block);
  if (!before || host.project().data != record) return;
  const std::optional<std::string> after = State(host);
  if (!after || *after == *before) return;
  // Whatever changed the project (a service, a command of the session) leaves it unsaved.
  host.MarkProjectChanged();
  if (!history.Record(*before, line))
    s.out() << "note: the project's state is over " << (kMaxUndoBytes >> 20)
            << " MiB: undo keeps no earlier state of it\n";
}

void AddUndoCommands(std::vector<Command>& commands) {
  commands.push_back({"undo", "undo",
                      "take back the last command that changed the project (again for the one "
                      "before)",
                      0, 0, false, &Undo});
  commands.push_back(
      {"redo", "redo", "do again the command undo took back last", 0, 0, false, &Redo});
}

}  // namespace qevhost
