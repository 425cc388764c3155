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
#include "project/layers/layer_set.h"
#include "testing/file_text.h"
#include "testing/plugin_loader.h"
#include "testing/temporary_folder.h"

namespace qev {
namespace {

namespace fs = std::filesystem;

const std::string kPluginFile = std::string("aquinox") + kLibrarySuffix;

// The copies stay mapped until the process ends; their files go with it.
fs::path TempDir() {
  static const testing::TemporaryFolder folder("aquinox_plugin_test");
  return folder.path();
}

// A copy of aquinox.so in `directory`, with AQUINOX.VAL beside it when a
// value text is given, and its project type driven through the callbacks.
class LoadedAquinox : public testing::LoadedPlugin {
 public:
  LoadedAquinox(const fs::path& directory, const char* valueFile = nullptr)
      : LoadedPlugin("aquinox", WithValueFile(directory, valueFile) / kPluginFile) {}

  const RegistrationEntry* ProjectTypeEntry() const { return FirstOf(ProjectKind); }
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
  static const fs::path& WithValueFile(const fs::path& directory, const char* valueFile) {
    fs::create_directories(directory);
    if (valueFile != nullptr) testing::WriteFile(directory / "AQUINOX.VAL", valueFile);
    return directory;
  }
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
  auto get = reinterpret_cast<GetQEVFunctionsProc>(LibrarySymbol(
      OpenLibrary((TempDir() / "plain" / kPluginFile).string()).value, "GetQEVFunctions"));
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
