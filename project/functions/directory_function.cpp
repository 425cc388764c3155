/*
 * Finds this library's own file, shortens its path, cuts it to the directory and returns a copy in
 * host memory as the function's result.
 */
#include "project/functions/directory_function.h"

#include <limits>

#include "framework/host_services.h"
#include "platform/system/module_path.h"

namespace qev {
namespace {

// Any object of this library locates its module, never the host program's.
const char kInsideThisLibrary = 0;

}  // namespace

char* HostTextCopy(int32_t host, const std::string& text) {
  // The host takes the size as an int32_t that includes the closing zero, so 2147483646 characters
  // is the longest text accepted.
  if (text.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return nullptr;
  const auto bytes = static_cast<int32_t>(text.size() + 1);
  auto* copy = static_cast<char*>(HostServices().AllocateHostMemory(host, bytes));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

char* HostDirectoryOf(int32_t host, const std::string& moduleFile) {
  return HostTextCopy(host, DirectoryPart(ShortPathName(moduleFile)));
}

void GetDirectoryFunction(const FunctionCall& call) {
  WriteResult(call.result, HostDirectoryOf(call.host, ModuleFileName(&kInsideThisLibrary)));
}

}  // namespace qev
