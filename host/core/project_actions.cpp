#include "host/core/project_actions.h"

#include <cmath>
#include <cstdlib>

#include "host/core/host_state.h"
#include "host/core/project_file.h"
#include "host/core/project_read_back.h"
#include "host/model/description_writer.h"
#include "host/model/layer_contents.h"
#include "host/model/object_text.h"
#include "platform/system/atomic_save.h"

namespace qevhost {
namespace {

// Takes a text a callback handed over: the host owns and frees it.
std::string Adopt(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

void Install(HostState& host, const ProjectTypeInfo* type, void* data, LayerModel layers,
             Grid grid) {
  if (host.project().type != nullptr) CloseProject(host);
  host.layers() = std::move(layers);
  host.grid() = std::move(grid);
  host.crs().clear();
  host.lengthUnit().clear();
  host.objectIndexes().Clear();
  host.project() = ProjectSlot{type, data};
  host.MarkProjectUnchanged();
}

}  // namespace

std::string NewProject(HostState& host, const std::string& typeName,
                       std::vector<std::string>* created) {
  const ProjectTypeInfo* type = host.plugins().FindProjectType(typeName);
  if (type == nullptr) return "no project type \"" + typeName + "\" is registered";
  void* data = nullptr;
  char* text = nullptr;
  if (type->newProject(TheHostHandle, &data, &text) == 0) {
    std::free(text);
    return "the new-project callback of \"" + typeName + "\" failed";
  }
  const std::string layers = Adopt(text);
  Install(host, type, data, LayerModel(), Grid());
  const std::size_t before = host.layers().LayerCount();
  const Outcome made = host.layers().CreateLayers(layers, 0);
  host.MarkProjectUnchanged();
  if (!made.ok()) return "the project is open, but its layers were refused: " + made.error;
  if (created != nullptr)
    for (std::size_t i = before; i < host.layers().LayerCount(); ++i)
      created->push_back(host.layers().LayerAt(i).name());
  return {};
}

std::string CloseProject(HostState& host) {
  ProjectSlot& p = host.project();
  if (p.type == nullptr) return "no project is open";
  p.type->closeProject(TheHostHandle, p.data);
  p = ProjectSlot{};
  host.layers().Clear();
  host.objectIndexes().Clear();
  host.grid() = Grid();
  host.crs().clear();
  host.lengthUnit().clear();
  host.MarkProjectUnchanged();
  return {};
}

std::optional<std::string> ExtensionText(HostState& host, std::string& reason) {
  ProjectSlot& p = host.project();
  if (p.type == nullptr) return reason = "no project is open", std::nullopt;
  char* text = nullptr;
  p.type->saveProject(TheHostHandle, p.data, &text);
  if (text == nullptr) return reason = "the save callback gave no text", std::nullopt;
  return Adopt(text);
}

namespace {

// The project as its file holds it, or nothing with the reason set.
std::optional<ProjectFile> ProjectFileOf(HostState& host, std::string& reason) {
  const auto extension = ExtensionText(host, reason);
  if (!extension) return std::nullopt;
  ProjectFile f;
  f.type = host.project().type->projectType;
  f.columns = host.grid().columnPositions();
  f.rows = host.grid().rowPositions();
  if (const auto angle = host.grid().angle()) f.angleDegrees = *angle * 180.0 / M_PI;
  f.extension = *extension;
  f.layers = WriteStackText(host.layers());
  f.contents = WriteContents(host.layers());
  f.objects = WriteObjects(host.layers());
  f.crs = host.crs();
  f.lengthUnit = host.lengthUnit();
  return f;
}

}  // namespace

std::optional<std::string> ProjectState(HostState& host, std::string& reason) {
  const auto f = ProjectFileOf(host, reason);
  if (!f) return std::nullopt;
  return WriteProjectFile(*f);
}

std::string SaveProject(HostState& host, const std::string& path, bool force) {
  std::string reason;
  const auto f = ProjectFileOf(host, reason);
  if (!f) return reason;
  const std::string text = WriteProjectFile(*f);
  // A file that would not open as this project is worse than no save: the
  // old file stays and the user hears why.
  if (std::string difference = ReadBackDifference(*f, text); !difference.empty())
    return "not saved (" + path +
           " is kept as it was): the project would not read back as it is: " + difference;
  std::string failure = qev::SaveFileAtomically(path, text, {force, {}, {}});
  if (failure.empty()) host.MarkProjectUnchanged();
  return failure;
}

std::string ProjectSnapshot(HostState& host) {
  std::string reason;
  std::optional<std::string> extension;
  try {
    extension = ExtensionText(host, reason);
  } catch (...) {
    reason = "the save callback threw";  // the command that runs next reports the plug-in
  }
  return extension.value_or(reason) + '\f' + WriteStackText(host.layers()) + '\f' +
         WriteObjects(host.layers());
}

std::string OpenProject(HostState& host, const std::string& path) {
  std::string reason;
  const auto text = LoadProjectFile(path, reason);
  if (!text) return reason;
  return RestoreProjectState(host, *text, path);
}

std::string RestoreProjectState(HostState& host, const std::string& text, const std::string& path) {
  std::string reason;
  const auto f = ReadProjectFile(text, reason);
  if (!f) return path + ": " + reason;
  const ProjectTypeInfo* type = host.plugins().FindProjectType(f->type);
  if (type == nullptr) return path + ": no project type \"" + f->type + "\" is registered";
  if (const std::string cut = NulRefusal(f->extension); !cut.empty()) return path + ": " + cut;

  // Everything is built aside and checked before the open project is touched.
  std::optional<BuiltProject> built = BuildProject(*f, reason);
  if (!built) return path + ": " + reason;

  void* data = nullptr;
  type->openProject(TheHostHandle, &data, f->extension.c_str());
  if (data == nullptr) return path + ": the extension could not read its text";
  Install(host, type, data, std::move(built->layers), std::move(built->grid));
  host.crs() = f->crs;
  host.lengthUnit() = f->lengthUnit;
  return {};
}

std::string OpenExtensionText(HostState& host, const std::string& typeName,
                              const std::string& text) {
  const ProjectTypeInfo* type = host.plugins().FindProjectType(typeName);
  if (type == nullptr) return "no project type \"" + typeName + "\" is registered";
  if (const std::string cut = NulRefusal(text); !cut.empty()) return cut;
  void* data = nullptr;
  type->openProject(TheHostHandle, &data, text.c_str());
  if (data == nullptr) return "the extension could not read the text";
  Install(host, type, data, LayerModel(), Grid());
  return {};
}

}  // namespace qevhost
