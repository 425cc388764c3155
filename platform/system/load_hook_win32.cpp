#include <windows.h>

#include "platform/system/load_hook.h"
#include "platform/system/module_path_win32.h"

namespace {

HINSTANCE g_module = nullptr;

}  // namespace

// Every call from the loader keeps the handle and reports success.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD /*reason*/, LPVOID /*reserved*/) {
  g_module = module;
  return TRUE;
}

namespace qev {

std::string LoadedModuleFileName() {
  return ModuleFileNameOfHandle(g_module);
}

}  // namespace qev
