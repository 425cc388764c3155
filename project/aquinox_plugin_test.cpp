// Loads the built plug-in the way a host does, from a copy beside a chosen
// value file, and drives its project type through the registered callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "contract/project_record.h"
#include "contract/registration.h"
#include "platform/system/dynamic_library.h"
#include "platform/system/process_info.h"
#include "project/layers/layer_set.h"

namespace qev {
namespace {

namespace fs = std::filesystem;

// The built plug-in's file name, and the stand-in host's service library the
// plug-in binds (Linux: lib/libqevcb.so; Windows: QEVCB.dll beside qevhost).
const std::string kPluginFile = std::string("aquinox") + kLibrarySuffix;
#if defined(_WIN32)
const fs::path kServiceLibrary = fs::path(QEV_BUILD_DIR) / "bin" / "QEVCB.dll";
#else
const fs::path kServiceLibrary = fs::path(QEV_BUILD_DIR) / "lib" / "libqevcb.so";
#endif

fs::path TempDir() {
  static const fs::path dir =
      fs::temp_directory_path() / ("aquinox_plugin_test_" + std::to_string(CurrentProcessId()));
  return dir;
}

// The copies stay mapped until the process ends; on Linux their files can
// go, while Windows keeps a loaded library's file until then.
class RemoveTempDir : public ::testing::Environment {
 public:
  void TearDown() override {
    std::error_code stillLoaded;
    fs::remove_all(TempDir(), stillLoaded);
  }
};
const auto* const removeTempDir = ::testing::AddGlobalTestEnvironment(new RemoveTempDir);

class LoadedAquinox {
 public:
  // A copy of the built aquinox in `directory`, with AQUINOX.VAL beside it when a
  // value text is given.
  LoadedAquinox(const fs::path& directory, const char* valueFile = nullptr) {
    // The copy finds the host's service library already loaded by soname.
    std::string error;
    if (OpenLibrary(kServiceLibrary.string(), &error) == nullptr) ADD_FAILURE() << error;
    fs::create_directories(directory);
    const fs::path file = directory / kPluginFile;
    fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / kPluginFile, file,
                  fs::copy_options::overwrite_existing);
    if (valueFile != nullptr) std::ofstream(directory / "AQUINOX.VAL") << valueFile;
    handle_ = OpenLibrary(file.string(), &error);
    if (handle_ == nullptr) {
      ADD_FAILURE() << error;
      return;
    }
    auto get = reinterpret_cast<GetQEVFunctionsProc>(LibrarySymbol(handle_, "GetQEVFunctions"));
    if (get == nullptr) {
      ADD_FAILURE() << "no GetQEVFunctions";
      return;
    }
    count_ = -7;
    get(&count_, &list_);
  }
  // Kept loaded: the host never unloads a plug-in while it runs.
  LoadedAquinox(const LoadedAquinox&) = delete;
  LoadedAquinox& operator=(const LoadedAquinox&) = delete;

  int32_t count() const { return count_; }
  RegistrationEntry** list() const { return list_; }

  const RegistrationEntry* ProjectTypeEntry() const {
    for (int32_t i = 0; i < count_; ++i)
      if (list_[i]->kind == ProjectKind) return list_[i];
    return nullptr;
  }
  const ProjectTypeDescriptor& ProjectType() const {
    return *static_cast<const ProjectTypeDescriptor*>(ProjectTypeEntry()->descriptor);
  }

  std::string NewProjectLayers() const {
    void* project = nullptr;
    char* layers = nullptr;
    EXPECT_EQ(ProjectType().newProject(1, &project, &layers), 1);
    if (project == nullptr || layers == nullptr) return "";
    std::string kept = layers;
    std::free(layers);
    ProjectType().closeProject(1, project);
    return kept;
  }

 private:
  void* handle_ = nullptr;
  int32_t count_ = 0;
  RegistrationEntry** list_ = nullptr;
};

// One load per directory: copying over a loaded library would corrupt it.
const LoadedAquinox& Loaded(const char* directory, const char* valueFile = nullptr) {
  static std::map<std::string, std::unique_ptr<LoadedAquinox>> loaded;
  auto& slot = loaded[directory];
  if (slot == nullptr) slot = std::make_unique<LoadedAquinox>(TempDir() / directory, valueFile);
  return *slot;
}

ProjectRecord BuiltIn(int evt, int rch) {
  ProjectRecord record{BuiltInDefaultsOnly{}};
  record.EVT = evt;
  record.RCH = rch;
  return record;
}

TEST(AquinoxPlugin, RegistersTheProjectType) {
  const LoadedAquinox& aquinox = Loaded("plain");
  const RegistrationEntry* entry = aquinox.ProjectTypeEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->reserved1, 0);
  EXPECT_EQ(entry->reserved2, 0);
  EXPECT_EQ(entry->reserved3, 0);
  EXPECT_STREQ(entry->name, "New AQUINOX/TRAXO Project...");
  const ProjectTypeDescriptor& type = aquinox.ProjectType();
  EXPECT_EQ(type.version, 0);
  EXPECT_STREQ(type.projectType, "AQUINOX");
  EXPECT_EQ(type.flags, 31);
  EXPECT_NE(type.newProject, nullptr);
  EXPECT_NE(type.closeProject, nullptr);
  EXPECT_NE(type.saveProject, nullptr);
  EXPECT_NE(type.openProject, nullptr);

  // A repeated call rebuilds the same list in the same storage.
  // Opening the loaded file again only counts one more reference to it.
  std::string error;
  auto get = reinterpret_cast<GetQEVFunctionsProc>(LibrarySymbol(
      OpenLibrary((TempDir() / "plain" / kPluginFile).string(), &error), "GetQEVFunctions"));
  ASSERT_NE(get, nullptr);
  int32_t count = -1;
  RegistrationEntry** list = nullptr;
  get(&count, &list);
  EXPECT_EQ(count, aquinox.count());
  EXPECT_EQ(list, aquinox.list());
  EXPECT_EQ(aquinox.ProjectTypeEntry(), entry);
}

TEST(AquinoxPlugin, NewProjectWithoutValueFileGivesTheFixedLayers) {
  const LoadedAquinox& aquinox = Loaded("plain");
  EXPECT_EQ(aquinox.NewProjectLayers(), NewProjectText(BuiltIn(0, 0)));
}

TEST(AquinoxPlugin, ValueFileBesideTheModuleAddsEtAndRechargeGridParameters) {
  const LoadedAquinox& aquinox = Loaded("with value file", "site defaults\n@EVT@ 1\n@RCH@ 1\n");
  const std::string layers = aquinox.NewProjectLayers();
  EXPECT_EQ(layers, NewProjectText(BuiltIn(1, 1)));
  EXPECT_LT(layers.find("\"ET Surface Elevation\""), layers.find("\"Recharge Elevation\""));
  EXPECT_LT(layers.find("\"Recharge Elevation\""), layers.find("\tTemplate: "));
}

TEST(AquinoxPlugin, SaveCloseOpenSaveKeepsTheText) {
  const LoadedAquinox& aquinox = Loaded("plain");
  const ProjectTypeDescriptor& type = aquinox.ProjectType();
  void* project = nullptr;
  char* layers = nullptr;
  ASSERT_EQ(type.newProject(1, &project, &layers), 1);
  std::free(layers);

  char* first = nullptr;
  char* second = nullptr;
  type.saveProject(1, project, &first);
  type.saveProject(1, project, &second);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  const std::string saved = first;
  EXPECT_EQ(saved.rfind("ZOVA-AQUINOX 2 8 USERSPEC ", 0), 0u);
  EXPECT_EQ(second, saved);
  std::free(first);
  std::free(second);
  type.closeProject(1, project);
  type.closeProject(1, nullptr);

  void* reopened = nullptr;
  type.openProject(1, &reopened, saved.c_str());
  ASSERT_NE(reopened, nullptr);
  char* again = nullptr;
  type.saveProject(1, reopened, &again);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, saved);
  std::free(again);
  type.closeProject(1, reopened);
}

}  // namespace
}  // namespace qev
