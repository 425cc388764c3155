/*
 * Runs the tabbed sheet modally for the given host and returns true only for OK.
 */
#include "project/editing_sheet.h"

#include "platform/toolkit/form_template.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {

bool RunEditorSheet(int32_t host, ProjectRecord&) {
  CTabbedDialog sheet(kTabbedDialogCaption);
  sheet.SetHost(host);
  return sheet.DoModal() == qevtk::IdOk;
}

}  // namespace qev
