/*
 * Checks how names from a template are resolved to paths inside an export folder, and how a file
 * replaces its target on commit. The fixture builds two separate temporary folders, one to export
 * into and one outside it, and joins them by symbolic links, so that a plain-looking name can
 * still lead out. The name tests resolve against that layout without writing; the later ones
 * create a file, write to it, commit or drop it, and then look at what the folder holds.
 */
#include "host/template/output_file.h"

#include <gtest/gtest.h>

#include "testing/temporary_folder.h"

namespace qevhost {
namespace {

using qev::testing::TemporaryFolder;

namespace fs = std::filesystem;

class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder / "sub");
    fs::create_directory(outside / "elsewhere");
    fs::create_directory_symlink(outside.path(), folder / "out");
    fs::create_symlink(outside / "target.txt", folder / "escape.txt");
    // The target is not created anywhere here: a link that leads nowhere yet must be refused too,
    // since writing through it would make a file in the other folder.
    fs::create_symlink(outside / "never-made.txt", folder / "dangling.txt");
    // Relative link text is resolved from the folder that holds the link, so this one stays
    // inside.
    fs::create_symlink("sub/real.txt", folder / "inner.txt");
    fs::create_directory_symlink("sub", folder / "alias");
  }
  TemporaryFolder folder;
  TemporaryFolder outside;
};

TEST_F(OutputFileTest, RefusesNamesThatLeaveTheFolder) {
  // sub/../x would end up inside the folder and is refused all the same. out/elsewhere/../x also
  // passes through a link that leaves, yet the ".." part is what gets reported.
  const struct {
    const char* name;
    const char* refusal;
  } cases[] = {
      {"", "the name is empty"},
      {"/etc/passwd", "it is an absolute path"},
      {"../x", "it holds a \"..\" part"},
      {"a/../../x", "it holds a \"..\" part"},
      {"sub/../x", "it holds a \"..\" part"},
      {"sub/", "it names a folder, not a file"},
      {"out/x.txt", "it leaves the export folder"},
      {"escape.txt", "it leaves the export folder"},
      {"dangling.txt", "it leaves the export folder"},
      {"out/elsewhere/../x", "it holds a \"..\" part"},
  };
  for (const auto& c : cases) {
    const OutputPath path = ResolveOutputPath(folder.path(), c.name);
    EXPECT_EQ(path.refusal, c.refusal) << c.name;
    EXPECT_TRUE(path.path.empty()) << c.name;
  }
  // The length is given because a plain C string would end at the NUL and test the name "a"
  // instead.
  EXPECT_EQ(ResolveOutputPath(folder.path(), std::string_view("a\0b", 3)).refusal,
            "the name holds a NUL character");
}

TEST_F(OutputFileTest, AcceptsNamesInsideAndFollowsInnerLinks) {
  // Two dots count as a parent step only when they are a whole part, so a..b passes. Links come
  // back resolved: alias/y.txt gives sub/y.txt, although y.txt does not exist.
  const struct {
    const char* name;
    fs::path expected;
  } cases[] = {
      {"x.bas", folder / "x.bas"},
      {"./x.bas", folder / "x.bas"},
      {"sub/x.bas", folder / "sub/x.bas"},
      {"a..b", folder / "a..b"},
      {"inner.txt", folder / "sub/real.txt"},
      {"alias/y.txt", folder / "sub/y.txt"},
  };
  for (const auto& c : cases) {
    const OutputPath path = ResolveOutputPath(folder.path(), c.name);
    EXPECT_TRUE(path.accepted()) << c.name << ": " << path.refusal;
    EXPECT_EQ(path.path, c.expected) << c.name;
  }
}

TEST_F(OutputFileTest, CommitReplacesTheTargetOnlyWhenComplete) {
  folder.Write("model.bas", "old\n");
  std::string error;
  {
    auto dropped = OutputFile::Create(folder / "model.bas", &error);
    ASSERT_TRUE(dropped) << error;
    dropped->Write("half");
  }  // destroyed uncommitted
  EXPECT_EQ(folder.Read("model.bas"), "old\n");

  auto file = OutputFile::Create(folder / "model.bas", &error);
  ASSERT_TRUE(file) << error;
  EXPECT_TRUE(file->Write("new\n"));
  // Written but not committed: a reader of the target still sees the old text.
  EXPECT_EQ(folder.Read("model.bas"), "old\n");
  EXPECT_TRUE(file->Commit(&error)) << error;
  EXPECT_EQ(folder.Read("model.bas"), "new\n");
  // No temporary is left behind either way.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(OutputFileTest, ReportsWhatCannotBeCreatedOrFinished) {
  std::string error;
  EXPECT_FALSE(OutputFile::Create(folder / "no-such-folder/x.txt", &error));
  EXPECT_EQ(error, "No such file or directory");

  // A folder in the target's place does not stop Create; the failure shows only when Commit puts
  // the file there, and the folder must survive it.
  fs::create_directory(folder / "taken");
  auto file = OutputFile::Create(folder / "taken", &error);
  ASSERT_TRUE(file) << error;
  file->Write("x");
  EXPECT_FALSE(file->Commit(&error));
  EXPECT_EQ(error, "Is a directory");
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
}

TEST_F(OutputFileTest, CanonicalFolderRefusesWhatIsNoFolder) {
  std::string error;
  // A link to a folder is accepted, and the answer is the folder it leads to.
  EXPECT_EQ(CanonicalFolder(folder / "alias", &error), folder / "sub");
  EXPECT_FALSE(CanonicalFolder(folder / "missing", &error));
  EXPECT_EQ(error, "the export folder \"" + (folder / "missing").string() +
                       "\" is not an existing folder");
  // This path exists but is a file, so existence alone must not be enough.
  folder.Write("plain.txt", "");
  EXPECT_FALSE(CanonicalFolder(folder / "plain.txt", &error));
}

}  // namespace
}  // namespace qevhost
