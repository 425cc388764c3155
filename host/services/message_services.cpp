/*
 * Passes a plug-in's message on as a host alert; the call is traced even when a null message or
 * unknown handle stops it.
 */
#include "host/core/host_state.h"
#include "host/services/services.h"

namespace qevhost::services {

void ShowAlert(int32_t host, const char* message) {
  HostState& state = HostState::Instance();
  state.trace().Call("ShowAlert(" + TraceText(message) + ")");
  if (message == nullptr || !KnownHost(host, "ShowAlert")) return;
  state.Alert(message);
}

}  // namespace qevhost::services
