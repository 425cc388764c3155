/*
 * Carries a project through its life: the project type's callbacks supply and release its data,
 * while the host keeps the layers, grid and units beside it. The opening paths get new data from a
 * callback first and call Install last, which closes the old project and puts the new one in its
 * place, so a refusal before Install leaves the open project as it was. Saving gathers every part
 * in ProjectFileOf, turns it into text and writes it only once that text has been shown to read
 * back.
 */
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
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Takes a text a callback handed over: the host owns and frees it.
std::string Adopt(char* text) {
  // A null text becomes an empty string, and free accepts null, so callers may pass on whatever
  // the callback left. The text must come from the malloc family.
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

// The old project is closed first, because CloseProject needs its type and data still in the slot
// and also empties the layers and grid; moving the new ones in earlier would lose them. The
// coordinate reference and length unit end up empty, so a caller that has values for them sets
// them after this call.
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
  if (type == nullptr) return "no project type " + qev::QuotedPlain(typeName) + " is registered";
  void* data = nullptr;
  char* text = nullptr;
  if (type->newProject(TheHostHandle, &data, &text) == 0) {
    // The callback may have set a text before it failed, and the host still owns it.
    std::free(text);
    return "the new-project callback of " + qev::QuotedPlain(typeName) + " failed";
  }
  const std::string layers = Adopt(text);
  Install(host, type, data, LayerModel(), Grid());
  const std::size_t before = host.layers().LayerCount();
  // The layers are made in the installed stack, so a refusal here leaves the new project open and
  // `created` untouched.
  const Outcome made = host.layers().CreateLayers(layers, 0);
  // Install set this mark before the layers existed; it is set again now that they are part of the
  // new project.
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
  // The callback runs while the slot still holds the type and data. `p` refers to the host's own
  // slot, so the assignment below is what makes the host see no open project.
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

qev::Result<std::string> ExtensionText(HostState& host) {
  ProjectSlot& p = host.project();
  if (p.type == nullptr) return qev::Refused("no project is open");
  char* text = nullptr;
  p.type->saveProject(TheHostHandle, p.data, &text);
  // Only null counts as failure; an allocated empty string is a valid extension text.
  if (text == nullptr) return qev::Refused("the save callback gave no text");
  qev::Result<std::string> out;
  out.value = Adopt(text);
  return out;
}

namespace {

// The project as its file holds it, or the reason there is none.
qev::Result<ProjectFile> ProjectFileOf(HostState& host) {
  qev::Result<std::string> extension = ExtensionText(host);
  if (!extension.ok()) return qev::Refused(std::move(extension.error));
  qev::Result<ProjectFile> out;
  ProjectFile& f = out.value;
  f.type = host.project().type->projectType;
  f.columns = host.grid().columnPositions();
  f.rows = host.grid().rowPositions();
  // The grid gives its angle in radians and the file holds degrees: pi/6 becomes 30, up to
  // rounding. Without an angle the field stays unset and is written as "angle none".
  if (const auto angle = host.grid().angle()) f.angleDegrees = *angle * 180.0 / M_PI;
  f.extension = std::move(extension.value);
  f.layers = WriteStackText(host.layers());
  f.contents = WriteContents(host.layers());
  f.objects = WriteObjects(host.layers());
  f.crs = host.crs();
  f.lengthUnit = host.lengthUnit();
  return out;
}

}  // namespace

qev::Result<std::string> ProjectState(HostState& host) {
  qev::Result<ProjectFile> f = ProjectFileOf(host);
  if (!f.ok()) return qev::Refused(std::move(f.error));
  qev::Result<std::string> out;
  out.value = WriteProjectFile(f.value);
  return out;
}

std::string SaveProject(HostState& host, const std::string& path, bool force) {
  const qev::Result<ProjectFile> f = ProjectFileOf(host);
  if (!f.ok()) return f.error;
  const std::string text = WriteProjectFile(f.value);
  // A file that would not open as this project is worse than no save: the
  // old file stays and the user hears why.
  if (std::string difference = ReadBackDifference(f.value, text); !difference.empty())
    return "not saved (" + path +
           " is kept as it was): the project would not read back as it is: " + difference;
  std::string failure = qev::SaveFileAtomically(path, text, {force, {}, {}});
  // Set only after the write succeeded; a failed save leaves the mark as it was.
  if (failure.empty()) host.MarkProjectUnchanged();
  return failure;
}

std::string ProjectSnapshot(HostState& host) {
  qev::Result<std::string> extension;
  try {
    extension = ExtensionText(host);
  } catch (...) {
    // The error takes the place of the extension's text, so a caller gets a snapshot even when the
    // plug-in fails. Form feeds separate the three parts.
    extension = qev::Refused("the save callback threw");  // the next command reports the plug-in
  }
  return (extension.ok() ? extension.value : extension.error) + '\f' +
         WriteStackText(host.layers()) + '\f' + WriteObjects(host.layers());
}

std::string OpenProject(HostState& host, const std::string& path) {
  const qev::Result<std::string> text = LoadProjectFile(path);
  if (!text.ok()) return text.error;
  return RestoreProjectState(host, text.value, path);
}

std::string RestoreProjectState(HostState& host, const std::string& text, const std::string& path) {
  const qev::Result<ProjectFile> read = ReadProjectFile(text);
  if (!read.ok()) return path + ": " + read.error;
  const ProjectFile& f = read.value;
  const ProjectTypeInfo* type = host.plugins().FindProjectType(f.type);
  if (type == nullptr)
    return path + ": no project type " + qev::QuotedPlain(f.type) + " is registered";
  // The callback takes a C string, which ends at the first NUL, so a text holding one is refused
  // before c_str() hands it over.
  if (const std::string cut = NulRefusal(f.extension); !cut.empty()) return path + ": " + cut;

  // Everything is built aside and checked before the open project is touched.
  qev::Result<BuiltProject> built = BuildProject(f);
  if (!built.ok()) return path + ": " + built.error;

  // The pointer starts as null because a callback that leaves it so is how a failed open is
  // recognised. The old project is still open during this call, so for a moment the data of both
  // exist.
  void* data = nullptr;
  type->openProject(TheHostHandle, &data, f.extension.c_str());
  if (data == nullptr) return path + ": the extension could not read its text";
  Install(host, type, data, std::move(built.value.layers), std::move(built.value.grid));
  // These come after Install, which clears both; set before it, they would be lost.
  host.crs() = f.crs;
  host.lengthUnit() = f.lengthUnit;
  return {};
}

std::string OpenExtensionText(HostState& host, const std::string& typeName,
                              const std::string& text) {
  const ProjectTypeInfo* type = host.plugins().FindProjectType(typeName);
  if (type == nullptr) return "no project type " + qev::QuotedPlain(typeName) + " is registered";
  if (const std::string cut = NulRefusal(text); !cut.empty()) return cut;
  void* data = nullptr;
  type->openProject(TheHostHandle, &data, text.c_str());
  if (data == nullptr) return "the extension could not read the text";
  // Nothing but the extension's text is known here, so the new project starts with an empty stack
  // and an empty grid in place of the old ones.
  Install(host, type, data, LayerModel(), Grid());
  return {};
}

}  // namespace qevhost
