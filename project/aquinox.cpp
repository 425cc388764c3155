// aquinox: the AQUINOX/TRAXO project type for the host. GetQEVFunctions is
// the library's one export; the records it lists are static and stay valid
// while the library is loaded.
#include <cstdint>

#include "contract/registration.h"
#include "framework/registration_list.h"
#include "project/export/export_command.h"
#include "project/functions/expression_functions.h"
#include "project/lifecycle.h"

namespace qev {
namespace {

// The export command, the project type and the thirty expression functions.
constexpr int32_t kEntryCapacity = 32;
RegistrationEntry* entries[kEntryCapacity];

void Register(int32_t* count, RegistrationEntry*** list) {
  RegistrationList builder(count, entries, kEntryCapacity);
  AppendExportCommand(builder);
  AppendProjectType(builder);
  AppendExpressionFunctions(builder);
  builder.Finish(list);
}

}  // namespace
}  // namespace qev

QEV_EXPORT void QEV_CALL GetQEVFunctions(int32_t* count, RegistrationEntry*** list) {
  qev::ServeRegistration(count, list, &qev::Register);
}
