// Windows: every service is imported from QEVCB.dll by its ordinal alone
// (QEVCB.def names them QEVCB_Name for the linker only), as the host's
// library offers them; the system loader binds them when the plug-in loads.
#include "framework/host_services.h"

extern "C" {
#define QEV_SERVICE_IMPORT(ordinal, name, result, parameters) \
  __declspec(dllimport) result QEV_CALL QEVCB_##name parameters;
QEV_SERVICE_LIST(QEV_SERVICE_IMPORT)
#undef QEV_SERVICE_IMPORT
}

namespace qev {

HostServiceTable BindHostServices() {
  HostServiceTable t{};
#define QEV_SERVICE_BIND(ordinal, name, result, parameters) t.name = &QEVCB_##name;
  QEV_SERVICE_LIST(QEV_SERVICE_BIND)
#undef QEV_SERVICE_BIND
  return t;
}

}  // namespace qev
