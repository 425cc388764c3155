#include "host/core/host_state.h"
#include "host/core/project_actions.h"
#include "host/core/project_file.h"
#include "host/model/layer_dump.h"
#include "host/session/session.h"

namespace qevhost {
namespace {

void New(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  std::vector<std::string> created;
  const std::string failure = NewProject(s.host(), args[0], &created);
  for (const std::string& name : created) s.out() << "layer \"" << name << "\"\n";
  if (!failure.empty()) s.Fail(failure);
}

void Close(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  if (const std::string failure = CloseProject(s.host()); !failure.empty()) s.Fail(failure);
}

void Layers(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  s.out() << DumpLayers(s.host().layers());
}

void Save(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  if (const std::string failure = SaveProject(s.host(), args[0]); !failure.empty())
    return s.Fail(failure);
  s.out() << "saved " << args[0] << '\n';
}

void Open(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  if (const std::string failure = OpenProject(s.host(), args[0]); !failure.empty())
    return s.Fail(failure + " (nothing changed)");
  s.out() << "opened " << args[0] << " with " << s.host().layers().LayerCount() << " layers\n";
}

void OpenText(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  std::string reason;
  const auto text = LoadFile(args[0], reason, kMaxProjectFileBytes);
  if (!text) return s.Fail(reason);
  std::string type;
  if (args.size() > 1) {
    type = args[1];
  } else {
    for (const Registration& r : s.host().plugins().registrations())
      if (const auto* p = std::get_if<ProjectTypeInfo>(&r.record)) {
        type = p->projectType;
        break;
      }
  }
  if (const std::string failure = OpenExtensionText(s.host(), type, *text); !failure.empty())
    return s.Fail(failure + " (nothing changed)");
  s.out() << "opened the " << type << " text of " << args[0] << '\n';
}

void ProjectText(Session& s, const std::vector<std::string>&, const CommandBlock&) {
  std::string reason;
  const auto text = ExtensionText(s.host(), reason);
  if (!text) return s.Fail(reason);
  std::string line;
  for (char c : *text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  s.out() << line << '\n';
}

}  // namespace

void AddProjectCommands(std::vector<Command>& commands) {
  commands.push_back({"new", "new TYPE", "start a project of a registered type and make its layers",
                      1, 1, false, &New});
  commands.push_back(
      {"layers", "layers", "the layer stack with every parameter", 0, 0, false, &Layers});
  commands.push_back({"save", "save FILE", "save the project (layers, grid and extension text)", 1,
                      1, false, &Save});
  commands.push_back(
      {"open", "open FILE", "open a saved project in place of the open one", 1, 1, false, &Open});
  commands.push_back({"open-text", "open-text FILE [TYPE]",
                      "open a project from a stored extension text alone, without layers", 1, 2,
                      false, &OpenText});
  commands.push_back({"close", "close", "close the project", 0, 0, false, &Close});
  commands.push_back({"project-text", "project-text",
                      "the extension's saved text on one line (line ends as \\n)", 0, 0, false,
                      &ProjectText});
}

}  // namespace qevhost
