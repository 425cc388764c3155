// A plug-in's static copy of the toolkit on Windows. The stand-in host's
// QEVCB.dll offers the source its own toolkit holds under a name the real
// host's library lacks; it is looked up at run time, so the plug-in's import
// table stays the real host's, and without it the dialogs run as there.
#include <windows.h>

#include "platform/toolkit/host_input_source.h"
#include "platform/toolkit/input_source.h"

namespace qevtk {
namespace {

using HostSourceProc = InputSource* (*)();

}  // namespace

InputSource* HostInputSource() {
  const HMODULE host = GetModuleHandleA("QEVCB.dll");
  if (host == nullptr) return nullptr;
  const auto proc = reinterpret_cast<HostSourceProc>(
      reinterpret_cast<void*>(GetProcAddress(host, kHostInputSourceExport)));
  return proc ? proc() : nullptr;
}

}  // namespace qevtk
