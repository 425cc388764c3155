/*
 * Carries out the commands that start, open, save, show and close the host's one project. The
 * commands that replace or close it pass through MayReplace first, which takes out --discard,
 * checks the argument count and settles what happens to unsaved changes. The work itself is done
 * by the project functions, which return a failure text that is empty on success; the handlers
 * turn that text into a failed line or print what was done.
 */
#include "host/core/host_state.h"
#include "host/core/project_actions.h"
#include "host/core/project_file.h"
#include "host/model/layer_dump.h"
#include "host/session/arguments.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// The arguments without "--discard", or nullopt (the line failed) when the
// open project has unsaved changes that may not be dropped.
std::optional<std::vector<std::string>> MayReplace(Session& s, const std::vector<std::string>& args,
                                                   const std::string& command, std::size_t least,
                                                   std::size_t most) {
  // The count is checked again once the flag is out: `open --discard` has enough words for the
  // command table but names no file. This comes before MayDropProject, so a mistyped command does
  // not ask about unsaved changes.
  std::vector<std::string> rest = args;
  const bool discard = TakeFlag(rest, "--discard");
  if (rest.size() < least || rest.size() > most) {
    s.Fail("wrong number of arguments for " + command);
    return std::nullopt;
  }
  if (!s.MayDropProject(command, discard)) return std::nullopt;
  return rest;
}

void New(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  // An unknown type is refused before MayReplace, so nobody is asked to give up changes for a
  // project that cannot be made. The word is read with the flag still in place, so TYPE has to
  // come before --discard.
  if (s.host().plugins().FindProjectType(given[0]) == nullptr)
    return s.Fail("no project type " + qev::QuotedPlain(given[0]) + " is registered");
  const auto args = MayReplace(s, given, "new", 1, 1);
  if (!args) return;
  std::vector<std::string> created;
  const std::string failure = NewProject(s.host(), (*args)[0], &created);
  // The layers are listed before the failure is reported, because a project can be open even
  // though making its layers went wrong.
  for (const std::string& name : created) s.out() << "layer " << qev::QuotedPlain(name) << "\n";
  if (!failure.empty()) s.Fail(failure);
}

void Close(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  // Tested first, so that closing nothing is an error and not a silent success.
  if (s.host().project().type == nullptr) return s.Fail("no project is open");
  // With 0 as both limits, any word other than --discard is refused.
  if (!MayReplace(s, given, "close", 0, 0)) return;
  if (const std::string failure = CloseProject(s.host()); !failure.empty()) s.Fail(failure);
}

void Layers(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  s.out() << DumpLayers(s.host().layers());
}

void Save(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  std::vector<std::string> args = given;
  const bool force = TakeFlag(args, "--force");
  // --force may stand before or after the file name, since it is taken out before the count.
  if (args.size() != 1) return s.Fail("save takes one FILE, and --force");
  if (const std::string failure = SaveProject(s.host(), args[0], force); !failure.empty())
    return s.Fail(failure);
  s.out() << "saved " << args[0] << '\n';
}

void Open(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  const auto args = MayReplace(s, given, "open", 1, 1);
  if (!args) return;
  const std::string& path = (*args)[0];
  if (const std::string failure = OpenProject(s.host(), path); !failure.empty())
    return s.Fail(failure + " (nothing changed)");
  s.out() << "opened " << path << " with " << s.host().layers().LayerCount() << " layers\n";
}

void OpenText(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  const auto checked = MayReplace(s, given, "open-text", 1, 2);
  if (!checked) return;
  const std::vector<std::string>& args = *checked;
  // The file is read, up to a size limit, before the open project is touched, so an unreadable
  // file costs nothing even after --discard.
  const qev::Result<std::string> text = LoadFile(args[0], kMaxProjectFileBytes);
  if (!text.ok()) return s.Fail(text.error);
  std::string type;
  if (args.size() > 1) {
    type = args[1];
  } else {
    // Without a TYPE the first project type in registration order is used, so the load order of
    // the plug-ins decides it. If there is none, the type stays empty and OpenExtensionText is
    // left to deal with it.
    for (const Registration& r : s.host().plugins().registrations())
      if (const auto* p = std::get_if<ProjectTypeInfo>(&r.record)) {
        type = p->projectType;
        break;
      }
  }
  if (const std::string failure = OpenExtensionText(s.host(), type, text.value); !failure.empty())
    return s.Fail(failure + " (nothing changed)");
  s.out() << "opened the " << type << " text of " << args[0] << '\n';
}

void ProjectText(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  const qev::Result<std::string> text = ExtensionText(s.host());
  if (!text.ok()) return s.Fail(text.error);
  std::string line;
  // Each line end becomes a backslash and an n, so a text of two lines prints as one and a script
  // can compare it whole. Other characters pass unchanged.
  for (char c : text.value) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  s.out() << line << '\n';
}

}  // namespace

void AddProjectCommands(std::vector<Command>& commands) {
  // The counts here include the flag: one word for TYPE and a second for --discard. MayReplace
  // then checks the count without it.
  commands.push_back({"new", "new TYPE [--discard]",
                      "start a project of a registered type in place of the open one", 1, 2, false,
                      &New});
  commands.push_back(
      {"layers", "layers", "the layer stack with every parameter", 0, 0, false, &Layers});
  commands.push_back({"save", "save FILE [--force]",
                      "save the project (layers, grid and extension text; --force: also over a "
                      "read-only file)",
                      1, 2, false, &Save});
  commands.push_back({"open", "open FILE [--discard]",
                      "open a saved project in place of the open one", 1, 2, false, &Open});
  // The most is 3 because FILE, TYPE and --discard can all be given.
  commands.push_back({"open-text", "open-text FILE [TYPE] [--discard]",
                      "open a project from a stored extension text alone, without layers", 1, 3,
                      false, &OpenText});
  commands.push_back({"close", "close [--discard]",
                      "close the project (unsaved changes: asks at a prompt, else --discard)", 0, 1,
                      false, &Close});
  commands.push_back({"project-text", "project-text",
                      "the extension's saved text on one line (line ends as \\n)", 0, 0, false,
                      &ProjectText});
}

}  // namespace qevhost
