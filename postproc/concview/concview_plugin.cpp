// concview: the post-processor of TRAXO concentration and velocity listings,
// one menu command. GetQEVFunctions is the library's one export.
#include "framework/registration_list.h"
#include "postproc/pipeline/command_registration.h"
#include "postproc/concview/concview_source.h"

namespace qev::postproc {
namespace {

constexpr char kMenuText[] = "TRAXO Post Proc...";
CommandRegistration registration;

void Register(int32_t* count, RegistrationEntry*** list) {
  RegisterCommand(registration, kMenuText,
                  &RunPostProcessingCommand<ConcviewSource, kConcviewVariant>, count, list);
}

}  // namespace
}  // namespace qev::postproc

QEV_EXPORT void QEV_CALL GetQEVFunctions(int32_t* count, RegistrationEntry*** list) {
  qev::ServeRegistration(count, list, &qev::postproc::Register);
}
