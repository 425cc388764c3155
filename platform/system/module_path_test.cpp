/*
 * Checks the path cutting on fixed strings and the library lookup on a real address in a system
 * library, chosen per platform by InSystemLibrary with the name and separator to expect. The short
 * form is tested on Windows alone, with a long-named folder made for the run.
 */
#include "platform/system/module_path.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/process_ids.h"

namespace qev {
namespace {

TEST(DirectoryPart, CutsAfterTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    const char* directory;
  } cases[] = {
      {"/opt/qev/plugins/aquinox.so", "/opt/qev/plugins/"},
      {"C:\\Host\\Ext\\aquinox.dll", "C:\\Host\\Ext\\"},
      {"/mixed\\dir/file", "/mixed\\dir/"},
      {"/", "/"},
      {"file.so", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectoryPart(c.path), c.directory) << c.path;
}

#if defined(_WIN32)
// The program's own calls into the C library go through thunks of its own,
// so the system library is asked for one of its functions.
const void* InSystemLibrary() {
  return reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "Sleep"));
}
// Matched as a part of the lower-cased name, so neither folder, suffix nor letter case matters.
constexpr char kSystemLibrary[] = "kernel32";
constexpr char kSeparator = '\\';
#else
// std::abort lives in the C library, whatever its path on this machine.
const void* InSystemLibrary() {
  return reinterpret_cast<const void*>(&std::abort);
}
constexpr char kSystemLibrary[] = "libc";
constexpr char kSeparator = '/';
#endif

std::string Lower(std::string text) {
  // Through unsigned char, since tolower is undefined for the negative values a plain char can
  // hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(ModuleFileName, NamesTheLibraryHoldingAnAddress) {
  const std::string name = ModuleFileName(InSystemLibrary());
  EXPECT_NE(Lower(name).find(kSystemLibrary), std::string::npos) << name;
  EXPECT_EQ(ModuleDirectory(InSystemLibrary()).back(), kSeparator);
}

#if defined(_WIN32)
TEST(ShortPathName, GivesTheShortFormOfLongNamesEndingInABackslashWhenCut) {
  namespace fs = std::filesystem;
  // The spaces and the length force a short form that differs from the name; the process number
  // keeps runs at the same time apart.
  const fs::path dir = fs::temp_directory_path() /
                       ("A folder with a long name " + std::to_string(CurrentProcessId()));
  fs::create_directories(dir);
  const std::string file = (dir / "some library.dll").string();
  // The file has to exist: the system gives no short form for a missing one.
  std::ofstream(file) << "x";
  const std::string shortName = ShortPathName(file);
  EXPECT_EQ(shortName.find(' '), std::string::npos) << shortName;
  EXPECT_EQ(shortName.find("A folder with"), std::string::npos) << shortName;
  const std::string directory = DirectoryPart(shortName);
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '\\') << directory;
  // The lookup fails for a missing file, and the path comes back unchanged.
  EXPECT_EQ(ShortPathName("C:\\no\\such\\file.dll"), "C:\\no\\such\\file.dll");
  fs::remove_all(dir);
}
#endif

TEST(ModuleFileName, EmptyForAnAddressInNoLibrary) {
  // Null belongs to no library; the empty name then passes through short form and cut, still
  // empty.
  EXPECT_EQ(ModuleFileName(nullptr), "");
  EXPECT_EQ(ModuleDirectory(nullptr), "");
}

}  // namespace
}  // namespace qev
