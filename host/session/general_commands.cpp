
#include "host/core/host_state.h"
#include "host/session/arguments.h"
#include "host/session/session.h"
#include "host/ui/action_line.h"

namespace qevhost {
namespace {

void Echo(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  std::string text;
  for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  s.out() << text << '\n';
}

void TraceSwitch(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  if (args[0] != "on" && args[0] != "off") return s.Fail("trace takes on or off");
  s.host().trace().SetEnabled(args[0] == "on");
}

void Quit(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  std::vector<std::string> rest = args;
  const bool discard = TakeFlag(rest, "--discard");
  if (!rest.empty()) return s.Fail("usage: quit [--discard]");
  if (s.MayDropProject("quit", discard)) s.Quit();
}

void HelpLine(Session& s, const std::string& usage, const std::string& help) {
  constexpr std::size_t kColumn = 36;
  s.out() << "  " << usage;
  if (usage.size() < kColumn)
    s.out() << std::string(kColumn - usage.size(), ' ');
  else
    s.out() << "\n  " << std::string(kColumn, ' ');
  s.out() << help << '\n';
}

void Help(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  for (const Command& c : s.commands()) HelpLine(s, c.usage, c.help);
  s.out() << "Inside edit and export blocks, one line per action; " << kActionSummary << '\n';
}

}  // namespace

void AddGeneralCommands(std::vector<Command>& commands) {
  commands.push_back({"help", "help", "list every command", 0, 0, false, &Help});
  commands.push_back({"echo", "echo TEXT", "print TEXT", 0, -1, false, &Echo});
  commands.push_back({"trace", "trace on|off", "print every host service call as it happens", 1, 1,
                      false, &TraceSwitch});
  commands.push_back({"quit", "quit [--discard]",
                      "end the session (unsaved changes: asks at a prompt, else --discard)", 0, 1,
                      false, &Quit});
  commands.push_back({"exit", "exit [--discard]", "the same as quit", 0, 1, false, &Quit});
}

}  // namespace qevhost
