#include "project/editor/help_text.h"

#include "framework/host_services.h"
#include "project/editor/tabbed_dialog.h"

namespace qev {

void ShowHelp(const qevtk::PropertyPage& page, const char* text) {
  const auto* sheet = dynamic_cast<const CTabbedDialog*>(page.Sheet());
  HostServices().ShowAlert(sheet ? sheet->GetHost() : 0, text);
}

}  // namespace qev
