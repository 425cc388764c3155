#include <iomanip>

#include "host/core/host_state.h"
#include "host/session/session.h"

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

void Help(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  for (const Command& c : s.commands())
    s.out() << "  " << std::left << std::setw(34) << c.usage << c.help << '\n';
  s.out() << "  " << std::left << std::setw(34) << "quit"
          << "end the session (at a prompt)\n";
}

}  // namespace

void AddGeneralCommands(std::vector<Command>& commands) {
  commands.push_back({"help", "help", "list every command", 0, 0, false, &Help});
  commands.push_back({"echo", "echo TEXT", "print TEXT", 0, -1, false, &Echo});
  commands.push_back({"trace", "trace on|off", "print every host service call as it happens", 1, 1,
                      false, &TraceSwitch});
}

}  // namespace qevhost
