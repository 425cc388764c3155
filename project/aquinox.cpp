// aquinox: the AQUINOX/TRAXO project type for the host. GetQEVFunctions is
// the library's one export; the records it lists are static and stay valid
// while the library is loaded.
#include <cstdint>

#include "framework/registration.h"
#include "framework/registration_list.h"
#include "project/lifecycle.h"

namespace qev {
namespace {

// The export command, the project type and the thirty expression functions.
constexpr int32_t kEntryCapacity = 32;
RegistrationEntry* entries[kEntryCapacity];

void Register(int32_t* count, RegistrationEntry*** list) {
  RegistrationList builder(count, entries, kEntryCapacity);
  // Entry 1, the export command "Run AQUINOX/TRAXO": AppendExportCommand(builder);
  AppendProjectType(builder);
  // Entries 3-32, the expression functions: AppendExpressionFunctions(builder);
  builder.Finish(list);
}

}  // namespace
}  // namespace qev

QEV_EXPORT void GetQEVFunctions(int32_t* count, RegistrationEntry*** list) {
  if (count == nullptr || list == nullptr) return;
  try {
    qev::Register(count, list);
  } catch (...) {
    // Nothing crosses to the host; whatever was appended stays counted.
  }
}
