/*
 * Exercises name resolution, commit, discard and stale cleanup on real folders, links and
 * processes. Each test gets a fresh folder and a second one outside it, with links from the first
 * leading both into itself and out. The expected refusal texts are compared in full, so changing a
 * message means changing it here too.
 */
#include "platform/system/output_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <stdexcept>

#include "testing/temporary_folder.h"

namespace qev {
namespace {

using testing::TemporaryFolder;

namespace fs = std::filesystem;

// Throws rather than asserts, because gtest's fatal assertions work only in functions returning
// void.
FolderHandle Handle(const fs::path& path) {
  int code = 0;
  std::optional<FolderHandle> handle = FolderHandle::Open(path, &code);
  if (!handle) throw std::runtime_error("cannot open " + path.string());
  return std::move(*handle);
}

class OutputFileTest : public ::testing::Test {
 protected:
  // "out", "escape.txt" and "dangling.txt" lead outside, the last two to files that do not exist;
  // "inner.txt" and "alias" stay inside, and sub/real.txt is not made either.
  void SetUp() override {
    fs::create_directory(folder / "sub");
    fs::create_directory(outside / "elsewhere");
    fs::create_directory_symlink(outside.path(), folder / "out");
    fs::create_symlink(outside / "target.txt", folder / "escape.txt");
    fs::create_symlink(outside / "never-made.txt", folder / "dangling.txt");
    fs::create_symlink("sub/real.txt", folder / "inner.txt");
    fs::create_directory_symlink("sub", folder / "alias");
  }
  TemporaryFolder folder;
  TemporaryFolder outside;
};

TEST_F(OutputFileTest, RefusesNamesThatLeaveTheFolder) {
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
    EXPECT_EQ(path.error, c.refusal) << c.name;
    // For names that leave through a link the path is already worked out when the refusal comes;
    // it must not be handed back.
    EXPECT_TRUE(path.path.empty()) << c.name;
  }
  // The length is given because a view made from the plain literal would end at the NUL and hold
  // just "a".
  EXPECT_EQ(ResolveOutputPath(folder.path(), std::string_view("a\0b", 3)).error,
            "the name holds a NUL character");
}

TEST_F(OutputFileTest, AcceptsNamesInsideAndFollowsInnerLinks) {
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
    EXPECT_TRUE(path.ok()) << c.name << ": " << path.error;
    // "inner.txt" resolves to sub/real.txt although that file is missing: the dangling link is
    // followed, and its target lies inside.
    EXPECT_EQ(path.path, c.expected) << c.name;
  }
}

TEST_F(OutputFileTest, CommitReplacesTheTargetOnlyWhenComplete) {
  folder.Write("model.bas", "old\n");
  std::string error;
  {
    auto dropped = OutputFile::Create(Handle(folder.path()), "model.bas", &error);
    ASSERT_TRUE(dropped) << error;
    // The destructor's fclose may still flush these four bytes, but into the temporary, which is
    // then removed.
    dropped->Write("half");
  }  // destroyed uncommitted
  EXPECT_EQ(folder.Read("model.bas"), "old\n");

  auto file = OutputFile::Create(Handle(folder.path()), "model.bas", &error);
  ASSERT_TRUE(file) << error;
  EXPECT_TRUE(file->Write("new\n"));
  // The new text is in the buffer or the temporary until Commit, so a reader still sees the old
  // file.
  EXPECT_EQ(folder.Read("model.bas"), "old\n");
  const Status committed = file->Commit();
  EXPECT_TRUE(committed.ok()) << committed.error;
  EXPECT_EQ(folder.Read("model.bas"), "new\n");
  // No temporary is left behind either way.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(OutputFileTest, ReportsWhatCannotBeCreatedOrFinished) {
  int code = 0;
  const FolderHandle root = Handle(folder.path());
  EXPECT_FALSE(root.Subfolder("no-such-folder", &code));
  EXPECT_EQ(code, ENOENT);
  // Subfolders are opened without following links, even links that stay inside.
  EXPECT_FALSE(root.Subfolder("alias", &code));
  EXPECT_FALSE(root.Subfolder("out/elsewhere", &code));
  EXPECT_TRUE(root.Subfolder("sub", &code));

  std::string error;
  fs::create_directory(folder / "taken");
  // Create succeeds, since it opens only the temporary; the folder named "taken" is first met by
  // the rename in Commit.
  auto file = OutputFile::Create(Handle(folder.path()), "taken", &error);
  ASSERT_TRUE(file) << error;
  file->Write("x");
  // Renaming a file over a directory fails with EISDIR, whose system text is passed on unchanged.
  EXPECT_EQ(file->Commit().error, "Is a directory");
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
}

TEST_F(OutputFileTest, RemovesOnlyTheTemporariesOfEndedRuns) {
  // The child gives a process number known to have ended. _exit skips the exit handlers and
  // buffers copied from the test.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  // Until it is waited for, an ended child still counts as existing for kill, and its temporaries
  // would be kept.
  waitpid(child, &status, 0);
  const std::string ended = std::to_string(child);
  // The parent of the test is a running process other than the test itself.
  const std::string alive = std::to_string(getppid());
  // Kept in turn for having no marks of the scheme, a live owner, a leading dot alone, and an
  // ended owner but no leading dot.
  const std::string kept[] = {"model.bas", ".model.bas." + alive + "-1.tmp", ".hidden",
                              "x." + ended + "-1.tmp"};
  for (const std::string& name : kept) folder.Write(name, "k");
  folder.Write(".model.bas." + ended + "-1.tmp", "stale");
  // Another target and counter: the cleanup goes by the owner process, not by which file was being
  // written.
  folder.Write(".model.bcf." + ended + "-7.tmp", "stale");
  // A link of the scheme goes, never what it points to.
  fs::create_symlink(outside / "precious", folder / (".x." + ended + "-2.tmp"));
  outside.Write("precious", "p");

  RemoveStaleTemporaries(Handle(folder.path()));
  std::set<std::string> left;
  // is_regular_file follows links. Those of the fixture lead to folders or to nothing, so they
  // stay out of the set, while a stale link left behind would be counted through "precious".
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.is_regular_file()) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, std::set<std::string>(std::begin(kept), std::end(kept)));
  // is_symlink looks at the link itself, so this checks the entry is gone whatever its target.
  EXPECT_FALSE(fs::is_symlink(folder / (".x." + ended + "-2.tmp")));
  EXPECT_EQ(outside.Read("precious"), "p");
}

TEST_F(OutputFileTest, CanonicalFolderRefusesWhatIsNoFolder) {
  EXPECT_EQ(CanonicalFolder(folder / "alias").value, folder / "sub");
  EXPECT_EQ(
      CanonicalFolder(folder / "missing").error,
      "the export folder \"" + (folder / "missing").string() + "\" is not an existing folder");
  folder.Write("plain.txt", "");
  // A plain file has a canonical path, so it is the directory check that refuses it.
  EXPECT_FALSE(CanonicalFolder(folder / "plain.txt").ok());
}

}  // namespace
}  // namespace qev
