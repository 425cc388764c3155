// Windows only: QEVCB.dll hands the source installed in the host's toolkit
// to the static toolkit copy inside each plug-in (QEVCB.def exports it by
// name; the real host's library has no such export).
#include "platform/toolkit/input_source.h"

extern "C" qevtk::InputSource* QEVTK_HostInputSource() {
  return qevtk::CurrentInputSource();
}
