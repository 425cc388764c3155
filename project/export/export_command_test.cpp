#include "project/export/export_command.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/toolkit/test_input.h"
#include "project/export/export_fake_host.h"
#include "project/export/template_skeleton.h"

namespace qev {
namespace {

namespace fs = std::filesystem;
using qevtk::testing::TestInput;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t kHost = 5;

fs::path TempRoot() {
  static const fs::path root =
      fs::temp_directory_path() / ("export_command_test_" + std::to_string(getpid()));
  return root;
}

class RemoveTempRoot : public ::testing::Environment {
 public:
  void TearDown() override { fs::remove_all(TempRoot()); }
};
const auto* const removeTempRoot = ::testing::AddGlobalTestEnvironment(new RemoveTempRoot);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exportfake::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory = TempRoot() / info->name();
    fs::create_directories(directory);
  }

  void WriteSkeleton(const std::string& text) {
    std::ofstream(directory / kTemplateSkeletonName, std::ios::binary) << text;
  }
  std::string Export(EditingProcedure edit = nullptr) {
    return ExportTemplate(kHost, record, directory.string() + "/", edit);
  }
  std::string LastTemplate() const { return ReadFile(directory / kLastTemplateName); }

  fs::path directory;
  TestInput input;
  ProjectRecord record{BuiltInDefaultsOnly{}};
};

TEST_F(ExportCommandTest, DefaultsComposeTheSkeletonAndKeepACopy) {
  WriteSkeleton(
      "Set: run = @RunAQUINOX@\nLine: @Solver@; @Transport@; @HNOFLO@; @HDRY@; @SOR_ACCL@\n"
      "Line: @TRX_ISLAY2@; @TRX_ISROW2@; @TRX_ISCOL2@\n");
  input.Ok();
  const std::string text = Export();
  EXPECT_EQ(text,
            "Set: run = 1\nLine: 3; 0; 999999; -999999; 1.67\n"
            "Line: 3; 40; 50\n");
  EXPECT_EQ(LastTemplate(), text);
  // The grid is counted once, on layer 0, as integers.
  ASSERT_EQ(exportfake::Host().evaluations.size(), 2u);
  for (const auto& e : exportfake::Host().evaluations) {
    EXPECT_EQ(e.host, kHost);
    EXPECT_EQ(e.layer, 0);
    EXPECT_EQ(e.valueType, IntegerValue);
  }
  EXPECT_EQ(exportfake::Host().evaluations[0].expression, "NumRows()");
  EXPECT_EQ(exportfake::Host().evaluations[1].expression, "NumColumns()");
}

TEST_F(ExportCommandTest, OkStoresTheBoxesBeforeTheMarkersAreReplaced) {
  record.RIV = 0;  // box RIV disabled, its mark kept
  WriteSkeleton("@ExportBAS@ @ExportRIV@ @ExportOC@ @RunAQUINOX@ @RunTraxo@");
  input.Click("BAS").Click("Create AQUINOX and/or TRAXO     input files only").Ok();
  EXPECT_EQ(Export(), "0 1 1 0 0");
  EXPECT_EQ(record.ExportBAS, 0);
  EXPECT_EQ(record.ExportRIV, 1);
}

TEST_F(ExportCommandTest, CancelGivesTheEmptyTemplateAndWritesNothing) {
  WriteSkeleton("@PRNAME@\n");
  const ProjectRecord before = record;
  input.Click("BAS").Click("OC").Cancel();
  EXPECT_EQ(Export(), "#\n");
  EXPECT_EQ(record.ExportBAS, before.ExportBAS);
  EXPECT_EQ(record.ExportOC, before.ExportOC);
  EXPECT_FALSE(fs::exists(directory / kLastTemplateName));
  EXPECT_THAT(exportfake::Host().evaluations, IsEmpty());
}

TEST_F(ExportCommandTest, MissingSkeletonBecomesTheAlertLine) {
  input.Ok();
  EXPECT_EQ(Export(), "Alert: \"Error: AQUINOX.MET file missing!\"\n");
  EXPECT_EQ(LastTemplate(), "Alert: \"Error: AQUINOX.MET file missing!\"\n");
}

TEST_F(ExportCommandTest, SkeletonWithoutMarkersIsHandedOverUnchanged) {
  const std::string skeleton = std::string("# no markers @ here\r\nText: a\0b\n", 25) + "\xe9@x@";
  WriteSkeleton(skeleton);
  input.Ok();
  EXPECT_EQ(Export(), skeleton);
  EXPECT_EQ(LastTemplate(), skeleton);
}

TEST_F(ExportCommandTest, AnUnwritableLastTemplateIsIgnored) {
  WriteSkeleton("@FileName@");
  fs::create_directory(directory / kLastTemplateName);
  input.Ok();
  EXPECT_EQ(Export(), "USERSPEC");
}

TEST_F(ExportCommandTest, AGridTheHostCannotCountGivesZero) {
  exportfake::Host().evaluates = false;
  record.TRX_ISROW2 = 20;
  WriteSkeleton("@TRX_ISROW2@ @TRX_ISCOL2@");
  input.Ok();
  EXPECT_EQ(Export(), "0 0");
}

TEST_F(ExportCommandTest, AProjectNameHoldingItsMarkerIsInsertedOnce) {
  record.PRNAME = "@PRNAME@ and @PRNAME@";
  WriteSkeleton("Text: @PRNAME@");
  input.Ok();
  EXPECT_EQ(Export(), "Text: @PRNAME@ and @PRNAME@");
}

// aquinox.so as the host loads it, from a copy beside a skeleton; the copy
// binds this executable's fake host.
class LoadedPlugin {
 public:
  explicit LoadedPlugin(const fs::path& directory) {
    // The copy finds the host's service library already loaded by soname.
    if (dlopen((fs::path(QEV_BUILD_DIR) / "lib" / "libqevcb.so").c_str(), RTLD_NOW | RTLD_GLOBAL) ==
        nullptr)
      ADD_FAILURE() << dlerror();
    fs::create_directories(directory);
    const fs::path file = directory / "aquinox.so";
    fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / "aquinox.so", file,
                  fs::copy_options::overwrite_existing);
    std::ofstream(directory / kTemplateSkeletonName) << "Text: @PRNAME@ @ExportBAS@\n";
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      ADD_FAILURE() << dlerror();
      return;
    }
    auto get = reinterpret_cast<GetQEVFunctionsProc>(dlsym(handle, "GetQEVFunctions"));
    if (get == nullptr) {
      ADD_FAILURE() << "no GetQEVFunctions";
      return;
    }
    get(&count, &list);
  }
  int32_t count = -1;
  RegistrationEntry** list = nullptr;
};

const LoadedPlugin& Plugin() {
  static const LoadedPlugin plugin(TempRoot() / "plugin");
  return plugin;
}

const ExportDescriptor* ExportEntry() {
  if (Plugin().list == nullptr || Plugin().count < 1) return nullptr;
  return static_cast<const ExportDescriptor*>(Plugin().list[0]->descriptor);
}

TEST(ExportCommandPlugin, IsEntryOneOfThirtyTwo) {
  ASSERT_EQ(Plugin().count, 32);
  const RegistrationEntry& entry = *Plugin().list[0];
  EXPECT_EQ(entry.reserved1 | entry.reserved2 | entry.reserved3, 0);
  EXPECT_STREQ(entry.name, "Run AQUINOX/TRAXO");
  EXPECT_EQ(entry.kind, ExportKind);
  const ExportDescriptor& d = *ExportEntry();
  EXPECT_EQ(d.version, 0);
  EXPECT_STREQ(d.menuText, "Run AQUINOX/TRAXO");
  EXPECT_EQ(d.flags, 8);
  EXPECT_EQ(d.options, 33);
  EXPECT_NE(d.callback, nullptr);
  EXPECT_EQ(d.reserved1 | d.reserved2, 0);
  EXPECT_STREQ(d.projectType, "AQUINOX");
  EXPECT_EQ(Plugin().list[1]->kind, ProjectKind);
}

TEST(ExportCommandPlugin, CallbackHandsOverFreshBuffers) {
  ASSERT_NE(ExportEntry(), nullptr);
  const ::ExportCallback callback = ExportEntry()->callback;
  exportfake::Reset();
  ProjectRecord record{BuiltInDefaultsOnly{}};
  record.PRNAME = "Dune";
  const auto run = [callback] {
    char* text = nullptr;
    callback(kHost, &text);
    std::string kept = text != nullptr ? text : "(none)";
    std::free(text);  // the host's to free, whichever template it is
    return kept;
  };

  // No project: nothing to export.
  {
    TestInput input;
    input.Ok();
    EXPECT_EQ(run(), "#\n");
  }
  exportfake::Host().project = &record;
  {
    TestInput input;
    input.Click("BAS").Cancel();
    EXPECT_EQ(run(), "#\n");
    EXPECT_FALSE(fs::exists(TempRoot() / "plugin" / kLastTemplateName));
  }
  {
    TestInput input;
    input.Click("BAS").Ok();
    EXPECT_EQ(run(), "Text: Dune 0\n");
    EXPECT_EQ(ReadFile(TempRoot() / "plugin" / kLastTemplateName), "Text: Dune 0\n");
    EXPECT_EQ(record.ExportBAS, 0);
  }
  {
    // Edit Parameters opens the project editor over the dialog.
    TestInput input;
    input.Click("Edit Parameters").Show().Cancel().Ok();
    EXPECT_EQ(run(), "Text: Dune 0\n");
    ASSERT_EQ(input.renderings.size(), 1u);
    EXPECT_THAT(input.renderings[0], ::testing::HasSubstr("AQUINOX/TRAXO DataSets"));
  }
  EXPECT_FALSE(exportfake::Host().yields.empty());
  callback(kHost, nullptr);  // no place for a template: nothing happens
}

// The skeleton the build puts beside aquinox.so, run by the host on an edited project.
TEST(TemplateSkeleton, WritesTheEditedValuesIntoTheModelFiles) {
  const fs::path folder = TempRoot() / "session";
  fs::create_directories(folder);
  std::ofstream(folder / "session.qev")
      << "new AQUINOX\n"
         "grid 4 5 10 10\n"
         "edit\n"
         "set HEADING1 \"Valley\"\n"
         "tab \"Stresses/Solvers\"\n"
         "click RCH\n"
         "click SOR\n"
         "ok\n"
         "end\n"
         "export out\n"
         "click \"Create AQUINOX and/or TRAXO     input files only\"\n"
         "click OC\n"
         "ok\n"
         "end\n";
  const fs::path build = QEV_BUILD_DIR;
  const std::string command = "cd '" + folder.string() + "' && '" +
                              (build / "bin" / "qevhost").string() + "' --plugins '" +
                              (build / "plugins").string() + "' session.qev > log.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(folder / "log.txt");
  const fs::path out = folder / "out";
  EXPECT_EQ(ReadFile(out / "USERSPEC.nam"),
            "LIST USERSPEC.lst\nBAS USERSPEC.bas\nBCF USERSPEC.bcf\nOC USERSPEC.oc\n"
            "RCH USERSPEC.rch\nSOR USERSPEC.sor\nHEADS USERSPEC.FHD\nDRAWDOWN USERSPEC.FDN\n");
  EXPECT_EQ(ReadFile(out / "USERSPEC.bas").substr(0, 38),
            "Valley\n\n3 4 5 1 0\nFREE\n0 1\nIBOUND unit");
  EXPECT_EQ(ReadFile(out / "USERSPEC.sor"), "100\n1.67 0.001 999\n");
  EXPECT_EQ(ReadFile(out / "USERSPEC.rch").substr(0, 15), "1 0 0\nPERIOD 1\n");
  // Output control was not ticked, and the files-only choice starts nothing.
  EXPECT_FALSE(fs::exists(out / "USERSPEC.oc"));
  EXPECT_EQ(ReadFile(folder / "log.txt").find("not started"), std::string::npos);
}

}  // namespace
}  // namespace qev
