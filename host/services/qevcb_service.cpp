// QEVCB_Service: the host's services by ordinal, as plug-ins bind them.
#include "host/services/services.h"

namespace qevhost::services {
namespace {

struct Service {
  int32_t ordinal;
  void* function;
};

// Each entry is checked against its declared type before it loses it.
#define QEV_SERVICE_ENTRY(ordinal, name, result, parameters) \
  {name##Ordinal, reinterpret_cast<void*>(static_cast<name##Service>(&name))},
const Service kServices[] = {QEV_SERVICE_LIST(QEV_SERVICE_ENTRY)};
#undef QEV_SERVICE_ENTRY

}  // namespace
}  // namespace qevhost::services

// Exported as a plug-in's entry is (on Windows the plug-ins bind each service
// by its ordinal instead, and this lookup serves the in-process tests).
QEV_EXPORT void* QEV_CALL QEVCB_Service(int32_t ordinal) {
  for (const auto& s : qevhost::services::kServices)
    if (s.ordinal == ordinal) return s.function;
  return nullptr;
}
