/*
 * Checks the export command at three levels. The fixture tests call ExportTemplate directly with a
 * fake host, a folder of their own and scripted dialog input. The plugin tests load a copy of the
 * built library and go through its registered callback, and the skeleton tests run the built host
 * on session files and read the model files it writes. In the first two, the script must be queued
 * before the export starts, because the dialog takes its input from there.
 */
#include "project/export/export_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/toolkit/test_input.h"
#include "project/export/export_fake_host.h"
#include "project/export/template_skeleton.h"
#include "testing/file_text.h"
#include "testing/model_check/model_check.h"
#include "testing/plugin_loader.h"
#include "testing/qevhost_run.h"
#include "testing/temporary_folder.h"

namespace qev {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using qevtk::testing::TestInput;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The handle itself has no meaning; the tests only check that it is passed on to the host.
constexpr int32_t kHost = 5;

fs::path TempRoot() {
  // A local static is made at first use and then shared, so the tests of this program work in
  // subfolders of a single root.
  static const testing::TemporaryFolder root("export_command_test");
  return root.path();
}

using testing::ReadFile;

// Gives a test a freshly reset fake host, a default record and a folder named after the test, so
// that a skeleton or last template from one test is not found by another.
class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake host is shared by the whole program, so evaluations and alerts of an earlier test
    // would otherwise still be counted.
    exportfake::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory = TempRoot() / info->name();
    fs::create_directories(directory);
    // As after a first edit: the fake host holds no unit layers to make.
    for (GeologicUnit& unit : record.GeologicUnits) unit.EditState = Kept;
  }

  void WriteSkeleton(const std::string& text) {
    // Binary mode keeps line ends as given, which the tests comparing whole texts rely on.
    std::ofstream(directory / kTemplateSkeletonName, std::ios::binary) << text;
  }
  std::string Export(EditingProcedure edit = nullptr) {
    // ExportTemplate expects the directory to end with its separator. The editing procedure may be
    // null here because no test of this fixture clicks "Edit Parameters".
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
  // Accepts the run dialog unchanged, so the record's defaults go into the markers.
  input.Ok();
  const std::string text = Export();
  // The 40 and 50 in the last line come from the grid of the fake host, which is why the two
  // evaluations are checked below.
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
  // Unticks BAS and chooses to create the files without running the models.
  input.Click("BAS").Click("Create AQUINOX and/or TRAXO     input files only").Ok();
  // In marker order: BAS was unticked, RIV and OC are still marked, and both run markers are 0
  // because of the files-only choice. A 1 for BAS would mean the markers were replaced before the
  // dialog's choices were stored.
  EXPECT_EQ(Export(), "0 1 1 0 0");
  EXPECT_EQ(record.ExportBAS, 0);
  EXPECT_EQ(record.ExportRIV, 1);
}

TEST_F(ExportCommandTest, CancelGivesTheEmptyTemplateAndWritesNothing) {
  WriteSkeleton("@PRNAME@\n");
  // A copy taken before the dialog, to show that the two clicks below are dropped with Cancel.
  const ProjectRecord before = record;
  input.Click("BAS").Click("OC").Cancel();
  EXPECT_EQ(Export(), "#\n");
  EXPECT_EQ(record.ExportBAS, before.ExportBAS);
  EXPECT_EQ(record.ExportOC, before.ExportOC);
  EXPECT_FALSE(fs::exists(directory / kLastTemplateName));
  // The grid is asked for after OK, so a cancelled export makes no evaluation.
  EXPECT_THAT(exportfake::Host().evaluations, IsEmpty());
}

TEST_F(ExportCommandTest, MissingSkeletonBecomesTheAlertLine) {
  // No skeleton is written in this test. The missing file turns into a template of one alert line,
  // which takes the usual path and is kept as the last template too.
  input.Ok();
  EXPECT_EQ(Export(), "Alert: \"Error: AQUINOX.MET file missing!\"\n");
  EXPECT_EQ(LastTemplate(), "Alert: \"Error: AQUINOX.MET file missing!\"\n");
}

TEST_F(ExportCommandTest, SkeletonWithoutMarkersIsHandedOverUnchanged) {
  const std::string skeleton = std::string("# no markers @ here\r\nText: a\0b\n", 25) + "\xe9@x@";
  // A lone @, a carriage return, a byte outside ASCII and @x@, which names no known marker, must
  // all come through as they are.
  WriteSkeleton(skeleton);
  input.Ok();
  EXPECT_EQ(Export(), skeleton);
  EXPECT_EQ(LastTemplate(), skeleton);
}

TEST_F(ExportCommandTest, AnUnwritableLastTemplateIsIgnored) {
  WriteSkeleton("@FileName@");
  // A folder with the name of the last template makes writing that file fail, while the export
  // must still return its text.
  fs::create_directory(directory / kLastTemplateName);
  input.Ok();
  EXPECT_EQ(Export(), "USERSPEC");
}

// Every text marker's field holds a would-be template of its own; composed
// with the shipped skeleton, the template still has the skeleton's lines,
// each starting with the skeleton's directive.
TEST_F(ExportCommandTest, NoStoredTextCanAddATemplateLine) {
  // The s suffix keeps the characters after the NUL; a plain literal would end there.
  const std::string hostile = "x\nRun: AQUINOX evil\r\nFile: /tmp/owned\0y\rEnd if"s;
  for (std::string ProjectRecord::*field :
       {&ProjectRecord::FileName, &ProjectRecord::PRNAME, &ProjectRecord::PRDATE,
        &ProjectRecord::PRDESC, &ProjectRecord::HEADING1, &ProjectRecord::HEADING2,
        &ProjectRecord::OPTION})
    record.*field = hostile;
  const std::string skeleton = ReadFile(fs::path(QEV_SOURCE_DIR) / "project/export/AQUINOX.MET");
  // The added line makes sure the description, date and project name are inserted too, whatever
  // markers the skeleton itself holds.
  WriteSkeleton(skeleton + "Text: @PRDESC@ @PRDATE@ @PRNAME@\n");
  input.Ok();
  const std::string text = Export();

  // Only the text before the first @ is compared, so one marker is enough in the added line on
  // this side.
  std::istringstream composed(text), original(skeleton + "Text: @PRDESC@\n");
  std::string line, skeletonLine;
  int lines = 0;
  while (std::getline(original, skeletonLine)) {
    ASSERT_TRUE(std::getline(composed, line)) << "the template lost lines";
    ++lines;
    // A line without @ is compared over its full length, since find then gives npos and substr
    // returns the whole line.
    const std::string head = skeletonLine.substr(0, skeletonLine.find('@'));
    EXPECT_EQ(line.substr(0, head.size()), head) << "line " << lines;
    // The length 2 is needed for the NUL to be part of the searched set.
    EXPECT_EQ(line.find_first_of(std::string("\r\0", 2)), std::string::npos) << "line " << lines;
  }
  EXPECT_FALSE(std::getline(composed, line)) << "the template gained lines: " << line;
  // A single alert names the seven fields, rather than one alert for each field.
  EXPECT_THAT(exportfake::Host().alerts,
              ElementsAre("Line ends and NUL characters were exported as blanks in the "
                          "project's text fields FileName, PRNAME, PRDATE, PRDESC, HEADING1, "
                          "HEADING2, OPTION"));
  EXPECT_EQ(record.PRNAME, hostile) << "the record itself is unchanged";
}

TEST_F(ExportCommandTest, RunArgumentsFromTheProjectAreQuoted) {
  record.FileName = "my model";
  record.PRNAME = "one line";
  WriteSkeleton(ReadFile(fs::path(QEV_SOURCE_DIR) / "project/export/AQUINOX.MET"));
  input.Ok();
  const std::string text = Export();
  // The quotes keep "my model.nam" together as one argument despite the blank. No character had to
  // be replaced, so no alert is expected either.
  EXPECT_NE(text.find("\n    Run: AQUINOX \"my model.nam\"\n"), std::string::npos);
  EXPECT_NE(text.find("\n      Run: TRAXO \"my model_trx.nam\"\n"), std::string::npos);
  EXPECT_THAT(exportfake::Host().alerts, IsEmpty());
}

TEST_F(ExportCommandTest, TheLastTemplateIsReplacedWholeAndStaleCopiesGo) {
  // Supplies the id of a process that has ended. The child leaves with _exit so that it does not
  // run the exit handlers of the test program, and waitpid collects it, since until then its id
  // would still be in use.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  // Has the name of a temporary copy left behind by the ended process. The file named by other has
  // the same pattern but a different base name and must survive.
  const std::string stale =
      "." + std::string(kLastTemplateName) + "." + std::to_string(child) + "-1.tmp";
  const std::string other = ".other." + std::to_string(child) + "-1.tmp";
  std::ofstream(directory / stale) << "half";
  std::ofstream(directory / other) << "not ours";
  std::ofstream(directory / kLastTemplateName) << "older";
  WriteSkeleton("Text: @FileName@\n");
  input.Ok();
  Export();
  EXPECT_EQ(LastTemplate(), "Text: USERSPEC\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  // The stale copy is gone, the unrelated file remains, and the export leaves no temporary file of
  // its own.
  EXPECT_THAT(names, UnorderedElementsAre(other, kTemplateSkeletonName, kLastTemplateName));
}

TEST_F(ExportCommandTest, AGridTheHostCannotCountGivesZero) {
  exportfake::Host().evaluates = false;
  // The stored last row of 20 does not survive a grid of 0 rows: both markers become 0.
  record.TRX_ISROW2 = 20;
  WriteSkeleton("@TRX_ISROW2@ @TRX_ISCOL2@");
  input.Ok();
  EXPECT_EQ(Export(), "0 0");
}

TEST_F(ExportCommandTest, AProjectNameHoldingItsMarkerIsInsertedOnce) {
  // The inserted value contains its own marker. Scanning the result again would replace it over
  // and over, so inserted text must be left alone.
  record.PRNAME = "@PRNAME@ and @PRNAME@";
  WriteSkeleton("Text: @PRNAME@");
  input.Ok();
  EXPECT_EQ(Export(), "Text: @PRNAME@ and @PRNAME@");
}

// aquinox.so as the host loads it, from a copy beside a skeleton; the copy
// binds this executable's fake host.
const fs::path& WithSkeleton(const fs::path& directory) {
  // Runs before the library is copied, as the folder and the skeleton have to be in place beside
  // it.
  fs::create_directories(directory);
  testing::WriteFile(directory / kTemplateSkeletonName, "Text: @PRNAME@ @ExportBAS@\n");
  // Returns the caller's own path. With a temporary argument the reference is good only until the
  // end of the full expression, which is enough for the use in Plugin.
  return directory;
}

const testing::LoadedPlugin& Plugin() {
  // Loaded once and shared. TempRoot is evaluated for the arguments, so its folder is constructed
  // before the plugin and destroyed after it.
  static const testing::LoadedPlugin plugin("aquinox",
                                            WithSkeleton(TempRoot() / "plugin") / "aquinox.so");
  return plugin;
}

const ExportDescriptor* ExportEntry() {
  // Gives null when the library has no list or an empty one, so that a test can fail with an
  // assertion instead of reading entry 0.
  if (Plugin().list() == nullptr || Plugin().count() < 1) return nullptr;
  return static_cast<const ExportDescriptor*>(Plugin().list()[0]->descriptor);
}

TEST(ExportCommandPlugin, IsEntryOneOfThirtyTwo) {
  ASSERT_EQ(Plugin().count(), 32);
  const RegistrationEntry& entry = *Plugin().list()[0];
  // The OR is 0 only if the three reserved fields are all 0.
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
  EXPECT_EQ(Plugin().list()[1]->kind, ProjectKind);
}

TEST(ExportCommandPlugin, CallbackHandsOverFreshBuffers) {
  ASSERT_NE(ExportEntry(), nullptr);
  // The leading :: picks the callback type from the global namespace; inside qev the plain name is
  // the function.
  const ::ExportCallback callback = ExportEntry()->callback;
  exportfake::Reset();
  ProjectRecord record{BuiltInDefaultsOnly{}};
  record.PRNAME = "Dune";
  // Takes a copy of the text before freeing the buffer. If the callback stores nothing, text stays
  // null, the result is "(none)", and free accepts the null pointer.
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
    // The callback returns before opening the dialog when there is no project, so this OK is not
    // what yields the empty template.
    input.Ok();
    EXPECT_EQ(run(), "#\n");
  }
  exportfake::Host().project = &record;
  {
    TestInput input;
    // Cancel must leave BAS ticked. Otherwise the next block's click would tick it again and give
    // 1 instead of 0.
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
    // Cancel closes the editor and Ok then accepts the run dialog beneath it. BAS is still 0 from
    // the previous block, because the record is the same one.
    input.Click("Edit Parameters").Show().Cancel().Ok();
    EXPECT_EQ(run(), "Text: Dune 0\n");
    ASSERT_EQ(input.renderings.size(), 1u);
    EXPECT_THAT(input.renderings[0], ::testing::HasSubstr("AQUINOX/TRAXO DataSets"));
  }
  EXPECT_FALSE(exportfake::Host().yields.empty());
  callback(kHost, nullptr);  // no place for a template: nothing happens
}

// Runs the built host on session.qev in `folder` with `options` before it.
testing::HostRun RunSession(const fs::path& folder, const std::string& options = "") {
  // The folder is the working directory, so session.qev and the out folder are given without a
  // path. The plugin path is quoted for the shell in case it contains blanks.
  return testing::RunQevhost("--plugins '" + (fs::path(QEV_BUILD_DIR) / "plugins").string() + "' " +
                                 options + " session.qev",
                             folder);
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
  const testing::HostRun run = RunSession(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  const fs::path out = folder / "out";
  // RCH and SOR are listed because the session ticks them in the editor. OC is listed as well,
  // although its box is unticked at export and its file is not written.
  EXPECT_EQ(ReadFile(out / "USERSPEC.nam"),
            "LIST 6 USERSPEC.lst\nBAS 1 USERSPEC.bas\nBCF 11 USERSPEC.bcf\nOC 22 USERSPEC.oc\n"
            "RCH 18 USERSPEC.rch\nSOR 19 USERSPEC.sor\nDATA 30 USERSPEC.FHD\n"
            "DATA 31 USERSPEC.FDN\n");
  // The line "3 4 5 1 0" starts with the default three layers and the 4 rows and 5 columns of the
  // session's grid. The 60 characters are 27 for the first five lines and 33 for the three
  // CONSTANT lines.
  EXPECT_EQ(ReadFile(out / "USERSPEC.bas").substr(0, 60),
            "Valley\n\n3 4 5 1 0\nFREE\n0 1\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\n");
  EXPECT_EQ(ReadFile(out / "USERSPEC.sor"), "100\n1.67 0.001 999\n");
  EXPECT_EQ(ReadFile(out / "USERSPEC.rch"), "1 0\n1 -1\nCONSTANT 0\n");
  // Output control was not ticked, and the files-only choice starts nothing.
  EXPECT_FALSE(fs::exists(out / "USERSPEC.oc"));
  model_check::ModelFiles files;
  for (const auto& entry : fs::directory_iterator(out))
    files[entry.path().filename().string()] = ReadFile(entry.path());
  // An empty description means the check found nothing to report in the complete set of files.
  EXPECT_EQ(model_check::Describe(model_check::CheckModelFiles(files)), "");
  EXPECT_EQ(run.output.find("not started"), std::string::npos);
}

// No character of a title or the root name changes what the template does:
// each reaches the model files, the file names and the model's arguments as
// it was typed.
TEST(TemplateSkeleton, TextFieldsReachTheModelAsTheyWereTyped) {
  // A case sets one field. The typed text carries the escapes of the session file, while root and
  // heading are the plain texts expected in the results.
  struct Case {
    const char* name;
    const char* tab;
    const char* field;
    const char* typed;    // as the session line writes it
    const char* root;     // the files' root name
    const char* heading;  // the .bas file's first line
  };
  // In root_quotes the session line holds x\" \"--evil, which stands for the name x" "--evil.
  // Cases that set the heading keep the root USERSPEC, and those that set the root keep the
  // default heading.
  const Case cases[] = {
      {"braces", "Project", "HEADING1", "Scenario {A}", "USERSPEC", "Scenario {A}"},
      {"variable", "Project", "HEADING1", "T={transport}", "USERSPEC", "T={transport}"},
      {"escape", "Project", "HEADING1", " {%41} ", "USERSPEC", " {%41} "},
      {"root_blank", "Output Files", "FileName", "my model", "my model", "Project title"},
      {"root_variable", "Output Files", "FileName", "{transport}", "{transport}", "Project title"},
      {"root_marker", "Output Files", "FileName", "@HEADING1@", "@HEADING1@", "Project title"},
      {"root_quotes", "Output Files", "FileName", "x\\\" \\\"--evil", "x\" \"--evil",
       "Project title"},
      {"root_quote", "Output Files", "FileName", "a\\\"", "a\"", "Project title"},
  };
  for (const Case& c : cases) {
    const fs::path folder = TempRoot() / "literal" / c.name;
    fs::create_directories(folder);
    // A script that takes the model's place and records the number of its arguments, followed by
    // one argument per line.
    std::ofstream(folder / "model.sh")
        << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > arguments.txt\n";
    // Without execute permission the script could not be started as a program.
    fs::permissions(folder / "model.sh", fs::perms::owner_all);
    // Makes the program name AQUINOX refer to the script.
    std::ofstream(folder / "settings")
        << "program AQUINOX " << (folder / "model.sh").string() << "\n";
    std::ofstream(folder / "session.qev") << "new AQUINOX\n"
                                             "grid 4 5 10 10\n"
                                             "edit\n"
                                             "tab \""
                                          << c.tab
                                          << "\"\n"
                                             "set "
                                          << c.field << " \"" << c.typed
                                          << "\"\n"
                                             "ok\n"
                                             "end\n"
                                             "export out\n"
                                             "ok\n"
                                             "end\n";
    // Unlike the other two sessions, this one passes --run-models, because the arguments can be
    // seen only if the program is started.
    const testing::HostRun run = RunSession(folder, "--run-models --settings settings");
    ASSERT_EQ(run.status, 0) << c.name << "\n" << run.output;
    const std::string root = c.root;
    // The leading 1 is the argument count. A blank or quote in the root name that split the
    // argument would raise it.
    EXPECT_EQ(ReadFile(folder / "out" / "arguments.txt"), "1\n" + root + ".nam\n") << c.name;
    const std::string bas = ReadFile(folder / "out" / (root + ".bas"));
    EXPECT_EQ(bas.substr(0, bas.find('\n')), c.heading) << c.name;
    // The length is 7 for "LIST 6 ", then the root, then 4 for ".lst"; for "my model" that is 19.
    EXPECT_EQ(ReadFile(folder / "out" / (root + ".nam")).substr(0, 7 + root.size() + 4),
              "LIST 6 " + root + ".lst")
        << c.name;
  }
}

// A project exported right after `new` and `grid`, never edited: its units'
// layers are made as the editor's OK would make them, and the model is whole.
TEST(TemplateSkeleton, AFreshProjectExportsWithoutAnEdit) {
  const fs::path folder = TempRoot() / "fresh";
  fs::create_directories(folder);
  // The layers command comes after the export, so its listing shows what the export itself made.
  std::ofstream(folder / "session.qev") << "new AQUINOX\n"
                                           "grid 4 5 10 10\n"
                                           "export out\n"
                                           "ok\n"
                                           "end\n"
                                           "layers\n";
  const testing::HostRun run = RunSession(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* file : {"USERSPEC.nam", "USERSPEC.bas", "USERSPEC.bcf", "USERSPEC.oc"})
    EXPECT_TRUE(fs::exists(folder / "out" / file)) << file;
  // A parameter of the third unit appears although the editor was not opened, so its layers were
  // made during the export.
  EXPECT_NE(run.output.find("param \"IBOUND Unit3\""), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qev
