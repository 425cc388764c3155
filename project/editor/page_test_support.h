// Runs pages in the editor's sheet with scripted input, for the page tests.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/toolkit/test_input.h"
#include "project/editor/tabbed_dialog.h"
#include "project/record.h"

namespace qev::testing {

// A record with the built-in defaults only, so that no value file interferes.
inline ProjectRecord DefaultRecord() {
  return ProjectRecord(BuiltInDefaultsOnly{});
}

// Puts `pages` into a fresh sheet in this order and runs it with the actions
// of the installed test input; true when it closed with OK.
inline bool RunSheet(std::initializer_list<qevtk::PropertyPage*> pages) {
  CTabbedDialog sheet{kTabbedDialogCaption};
  for (qevtk::PropertyPage* page : pages) sheet.AddPage(page);
  return sheet.DoModal() == qevtk::IdOk;
}

// The rendering of the one `show` action in `input`.
inline std::string Shown(const qevtk::testing::TestInput& input, std::size_t index = 0) {
  return index < input.renderings.size() ? input.renderings[index] : std::string("<not shown>");
}

}  // namespace qev::testing
