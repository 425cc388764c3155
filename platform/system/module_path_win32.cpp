#include "platform/system/module_path_win32.h"

#include <windows.h>

#include "platform/system/module_path.h"

namespace qev {
namespace {

// The extensions' buffers for module and short names hold this many.
constexpr DWORD kPathCapacity = MAX_PATH;

}  // namespace

std::string ModuleFileNameOfHandle(void* module) {
  if (module == nullptr) return {};
  char name[kPathCapacity];
  const DWORD length = GetModuleFileNameA(static_cast<HMODULE>(module), name, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return {};
  return std::string(name, length);
}

std::string ModuleFileName(const void* address) {
  if (address == nullptr) return {};
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<const char*>(address), &module))
    return {};
  return ModuleFileNameOfHandle(module);
}

// A path with no short form (or one too long for the buffer) stays as it is.
std::string ShortPathName(const std::string& path) {
  if (path.empty()) return path;
  char shortName[kPathCapacity];
  const DWORD length = GetShortPathNameA(path.c_str(), shortName, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return path;
  return std::string(shortName, length);
}

}  // namespace qev
