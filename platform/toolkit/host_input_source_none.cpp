// The toolkit the host itself installs its source in (and, on Linux, the one
// toolkit host and plug-ins share): there is no other host to ask.
#include "platform/toolkit/host_input_source.h"

namespace qevtk {

InputSource* HostInputSource() {
  return nullptr;
}

}  // namespace qevtk
