#include "testing/plugin_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace qev::testing {

namespace fs = std::filesystem;

std::filesystem::path BuiltPlugin(const std::string& plugin) {
  return fs::path(QEV_BUILD_DIR) / "plugins" / (plugin + ".so");
}

LoadedPlugin::LoadedPlugin(const std::string& plugin, const fs::path& file, bool serviceLibrary)
    : file_(file) {
  if (serviceLibrary && dlopen((fs::path(QEV_BUILD_DIR) / "lib" / "libqevcb.so").c_str(),
                               RTLD_NOW | RTLD_GLOBAL) == nullptr)
    ADD_FAILURE() << dlerror();
  fs::create_directories(file.parent_path());
  fs::copy_file(BuiltPlugin(plugin), file, fs::copy_options::overwrite_existing);
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    ADD_FAILURE() << dlerror();
    return;
  }
  get_ = reinterpret_cast<GetQEVFunctionsProc>(dlsym(handle, "GetQEVFunctions"));
  if (get_ == nullptr) {
    ADD_FAILURE() << "no GetQEVFunctions in " << file;
    return;
  }
  count_ = -7;
  get_(&count_, &list_);
}

const RegistrationEntry* LoadedPlugin::FirstOf(int32_t kind) const {
  for (int32_t i = 0; i < count_; ++i)
    if (list_[i]->kind == kind) return list_[i];
  return nullptr;
}

}  // namespace qev::testing
