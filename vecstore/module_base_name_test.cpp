/*
 * Checks ModuleBaseName against a table of paths with both separators, several dots, or no
 * extension, and then against a long path.
 */
#include "vecstore/module_base_name.h"

#include <gtest/gtest.h>

namespace qev {
namespace {

TEST(ModuleBaseName, FileNameCutAtItsFirstDot) {
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"/opt/host/plugins/vecstore.so", "vecstore"},
      {"C:\\Host\\vecstore.dll", "vecstore"},
      {"/tmp/a.b/my.vec.so", "my"},  // dots in directories are not touched
      {"vecstore.so", "vecstore"},
      {"noext", "noext"},
      {"/dir/.hidden.so", ""},
      {".so", ".so"},  // the first character is never scanned
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModuleBaseName(c.path), c.name) << c.path;
}

// The path has 1002 + 250 + 3 = 1255 characters, so a fixed buffer of a few hundred would lose the
// name at its end.
TEST(ModuleBaseName, LongPathsAreUsedWhole) {
  const std::string dir = "/" + std::string(1000, 'd') + "/";
  EXPECT_EQ(ModuleBaseName(dir + std::string(250, 'n') + ".so"), std::string(250, 'n'));
}

}  // namespace
}  // namespace qev
