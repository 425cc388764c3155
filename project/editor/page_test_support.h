// Runs pages in the editor's sheet with scripted input, for the page tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/toolkit/test_input.h"
#include "project/editor/tabbed_dialog.h"
#include "contract/project_record.h"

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

// One field of a page with its new input and the record value it stores.
struct ExchangeField {
  const char* name;
  bool dropDown;  // `input` is the entry to choose, else the text to type
  const char* input;
  double (*stored)(const ProjectRecord&);
  double expected;
};

// Types or chooses every field of `fields` (in the page's exchange order)
// except the one at `failing`, which is emptied (no number field takes that),
// and presses OK: the fields before it are taken, the ones after keep the
// loaded values.
template <typename Page>
void ExpectExchangeStopsAt(const std::vector<ExchangeField>& fields, std::size_t failing) {
  const ProjectRecord loaded = DefaultRecord();
  Page page;
  page.LoadFromRecord(loaded);
  qevtk::testing::TestInput input;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i == failing)
      input.Set(fields[i].name, "");
    else if (fields[i].dropDown)
      input.Choose(fields[i].name, fields[i].input);
    else
      input.Set(fields[i].name, fields[i].input);
  }
  input.Ok().Cancel();
  EXPECT_FALSE(RunSheet({&page})) << page.Caption();
  EXPECT_EQ(input.messages.size(), 1u) << page.Caption();
  ProjectRecord stored = loaded;
  page.StoreToRecord(stored);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const double want = i < failing ? fields[i].expected : fields[i].stored(loaded);
    EXPECT_EQ(fields[i].stored(stored), want) << page.Caption() << " " << fields[i].name;
  }
}

}  // namespace qev::testing
