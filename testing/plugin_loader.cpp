/*
 * Copies a built plug-in to the path a test picks, opens that copy and asks its GetQEVFunctions
 * for the registration list, which FirstOf then searches by kind. An open or symbol failure is
 * added to the running test, and the object stays with count 0 and no list.
 */
#include "testing/plugin_loader.h"

#include <gtest/gtest.h>

#include "platform/system/dynamic_library.h"

namespace qev::testing {

namespace fs = std::filesystem;

// The stand-in host's service library a plug-in binds: lib/libqevcb.so, or
// QEVCB.dll beside qevhost.exe on Windows.
fs::path ServiceLibrary() {
#if defined(_WIN32)
  return fs::path(QEV_BUILD_DIR) / "bin" / "QEVCB.dll";
#else
  return fs::path(QEV_BUILD_DIR) / "lib" / "libqevcb.so";
#endif
}

std::filesystem::path BuiltPlugin(const std::string& plugin) {
  return fs::path(QEV_BUILD_DIR) / "plugins" / (plugin + kLibrarySuffix);
}

LoadedPlugin::LoadedPlugin(const std::string& plugin, const fs::path& file, bool serviceLibrary)
    : file_(file) {
  // This open has to come before the plug-in's own, because a library's dependencies are resolved
  // while it is being opened.
  if (serviceLibrary)
    if (const qev::Result<void*> services = OpenLibrary(ServiceLibrary().string()); !services.ok())
      ADD_FAILURE() << services.error;
  fs::create_directories(file.parent_path());
  fs::copy_file(BuiltPlugin(plugin), file, fs::copy_options::overwrite_existing);
  const qev::Result<void*> opened = OpenLibrary(file.string());
  if (!opened.ok()) {
    ADD_FAILURE() << opened.error;
    return;
  }
  void* handle = opened.value;
  get_ = reinterpret_cast<GetQEVFunctionsProc>(LibrarySymbol(handle, "GetQEVFunctions"));
  if (get_ == nullptr) {
    ADD_FAILURE() << "no GetQEVFunctions in " << file;
    return;
  }
  // A registration that leaves the count unwritten shows as -7, not as a believable 0, and FirstOf
  // then visits no entry.
  count_ = -7;
  get_(&count_, &list_);
}

const RegistrationEntry* LoadedPlugin::FirstOf(int32_t kind) const {
  for (int32_t i = 0; i < count_; ++i)
    if (list_[i]->kind == kind) return list_[i];
  return nullptr;
}

}  // namespace qev::testing
