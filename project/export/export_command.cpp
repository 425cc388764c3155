#include "project/export/export_command.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/hand_over.h"
#include "framework/host_services.h"
#include "platform/system/module_path.h"
#include "project/editing/editing_procedure.h"
#include "project/export/template_skeleton.h"
#include "project/lifecycle.h"

namespace qev {
namespace {

// Any object of this library locates its module, never the host program's.
const char kInsideThisLibrary = 0;

RegistrationEntry exportEntry;
ExportDescriptor exportDescriptor;

int32_t HostCount(int32_t host, const char* expression) {
  int32_t count = 0;
  if (HostServices().EvaluateExpression(host, 0, IntegerValue, expression, &count) == 0) return 0;
  return count;
}

// A project never edited has units whose layers and grid parameters were
// never made (the first OK of the editor makes them); its template would
// read parameters that do not exist.
bool UnitLayersPending(const ProjectRecord& record) {
  for (int32_t u = 0; u < record.NLAY && u < MaxTableEntries; ++u)
    if (record.GeologicUnits[u].EditState == Inserted) return true;
  return false;
}

}  // namespace

void AppendExportCommand(RegistrationList& list) {
  exportDescriptor = {0, kExportCommandName, 8, 33, &ExportCallback, 0, 0, kProjectTypeName};
  FillEntry(exportEntry, kExportCommandName, ExportKind, &exportDescriptor);
  list.Append(&exportEntry);
}

GridSize HostGridSize(int32_t host) {
  GridSize size;
  size.rows = HostCount(host, "NumRows()");
  size.columns = HostCount(host, "NumColumns()");
  return size;
}

std::string ExportTemplate(int32_t host, ProjectRecord& record, const std::string& directory,
                           EditingProcedure editParameters) {
  int32_t runChoice = kRunModelChoice;
  {
    RunDialog dialog(host, record, editParameters);
    if (dialog.DoModal() != qevtk::IdOk) return kNoExportTemplate;
    dialog.StoreChoices();
    runChoice = dialog.RunChoice();
  }
  // What OK in the editor would do with nothing changed, so the export of
  // a fresh project writes the model it describes.
  if (UnitLayersPending(record)) ApplyAcceptedEdit(host, record, ProjectRecord(record));
  std::string text = ReadTemplateSkeleton(directory);
  const std::vector<std::string> flattened =
      ReplaceMarkers(text, record, {runChoice, [host] { return HostGridSize(host); }});
  if (!flattened.empty()) HostServices().ShowAlert(host, FlattenedFieldsAlert(flattened).c_str());
  WriteLastTemplate(directory, text);
  return text;
}

void QEV_CALL ExportCallback(int32_t host, char** templateOut) {
  if (templateOut == nullptr) return;
  try {
    void* project = nullptr;
    HostServices().GetProjectData(host, &project);
    ProjectRecord* record = AsProjectRecord(project);
    if (record == nullptr) {
      if (project != nullptr) HostServices().ShowAlert(host, kForeignProjectAlert);
      *templateOut = HandOver(kNoExportTemplate);
      return;
    }
    *templateOut = HandOver(
        ExportTemplate(host, *record, ModuleDirectory(&kInsideThisLibrary), &RunEditingProcedure));
  } catch (...) {
  }
}

}  // namespace qev
