// A built plug-in loaded the way a host loads one: copied to a file of the
// test's choosing, opened, and its registration list read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "contract/registration.h"

namespace qev::testing {

class LoadedPlugin {
 public:
  // `plugin` is the built file's name without ".so" ("aquinox"). With
  // `serviceLibrary` the copy finds the host's service library already
  // loaded by its soname, as in a host; a plug-in that calls no service
  // loads without. A failure is added to the running test.
  LoadedPlugin(const std::string& plugin, const std::filesystem::path& file,
               bool serviceLibrary = true);
  // Kept loaded: the host never unloads a plug-in while it runs.
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  const std::filesystem::path& file() const { return file_; }
  int32_t count() const { return count_; }
  RegistrationEntry** list() const { return list_; }
  const RegistrationEntry& entry(int32_t i) const { return *list_[i]; }
  // The first entry of `kind`; null when there is none.
  const RegistrationEntry* FirstOf(int32_t kind) const;
  // GetQEVFunctions of the loaded copy, for a test that calls it again.
  GetQEVFunctionsProc Registration() const { return get_; }

 private:
  std::filesystem::path file_;
  GetQEVFunctionsProc get_ = nullptr;
  int32_t count_ = 0;
  RegistrationEntry** list_ = nullptr;
};

// The build's file of the named plug-in ("aquinox" -> .../plugins/aquinox.so).
std::filesystem::path BuiltPlugin(const std::string& plugin);

}  // namespace qev::testing
