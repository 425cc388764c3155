// The export command "Run AQUINOX/TRAXO", entry 1 of aquinox's list: the run
// dialog, then the template skeleton beside the module with the record's
// values in place of its markers, handed to the host to write the model's
// input files and start the model.
#pragma once

#include <cstdint>
#include <string>

#include "framework/registration_list.h"
#include "project/export/export_markers.h"
#include "contract/project_record.h"
#include "project/export/run_dialog.h"

namespace qev {

inline constexpr char kExportCommandName[] = "Run AQUINOX/TRAXO";
// The template of an export the user did not accept: the host writes nothing.
inline constexpr char kNoExportTemplate[] = "#\n";

void AppendExportCommand(RegistrationList& list);

// Stores through templateOut a fresh malloc buffer for the host to free: the
// composed template, or kNoExportTemplate when the dialog ended other than
// with OK or the host has no project. A failure stores nothing.
void QEV_CALL ExportCallback(int32_t host, char** templateOut);

// The export on `record` with the skeleton in `directory` (ending with its
// separator): on OK the dialog's choices go to the record and the composed
// template is also written there as the last template.
std::string ExportTemplate(int32_t host, ProjectRecord& record, const std::string& directory,
                           EditingProcedure editParameters);

// "NumRows()" and "NumColumns()" on layer 0; 0 for a count the host cannot evaluate.
GridSize HostGridSize(int32_t host);

}  // namespace qev
