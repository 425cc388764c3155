/*
 * Gives the session its commands for loading plug-ins, listing what they registered and calling
 * one of their functions. The handlers hold no state: they work on the host's plug-in registry and
 * either print to the session or fail the line. They read args[0] unchecked, relying on the
 * argument counts in the table at the end.
 */
#include "host/core/host_state.h"
#include "host/session/literal_call.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

void Load(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const std::string failure = s.host().plugins().Load(args[0]);
  if (!failure.empty()) s.Fail(failure);
}

void Plugins(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  // Each failure is reported by itself, and an empty list leaves the line successful.
  for (const std::string& failure : s.host().plugins().LoadDirectory(args[0])) s.Fail(failure);
}

void Registrations(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  for (const Registration& r : s.host().plugins().registrations())
    s.out() << FormatRegistration(r) << '\n';
}

void Call(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const FunctionInfo* f = s.host().plugins().FindFunction(args[0]);
  if (f == nullptr) return s.Fail("unknown function " + qev::QuotedPlain(args[0]));
  // The first argument is the function's name, so `call F 1 2` passes the literals "1" and "2".
  const std::vector<std::string> literals(args.begin() + 1, args.end());
  const qev::Result<Value> call = CallWithLiterals(s.host(), *f, literals);
  if (!call.ok()) return s.Fail(call.error);
  s.out() << "result = " << FormatValue(call.value) << '\n';
}

}  // namespace

void AddPluginCommands(std::vector<Command>& commands) {
  commands.push_back({"load", "load PATH", "load one plug-in file", 1, 1, false, &Load});
  commands.push_back(
      {"plugins", "plugins DIR", "load every *.so of DIR in name order", 1, 1, false, &Plugins});
  commands.push_back({"registrations", "registrations", "list every registration record in order",
                      0, 0, false, &Registrations});
  // The -1 sets no upper limit here; CallWithLiterals checks the count against the function
  // itself.
  commands.push_back({"call", "call NAME ARG...",
                      "call a registered function with literal arguments", 1, -1, false, &Call});
}

}  // namespace qevhost
