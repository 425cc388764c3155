#include "platform/system/module_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(ModuleFileName, NamesTheLibraryHoldingAnAddress) {
  // std::abort lives in the C library, whatever its path on this machine.
  const std::string name = ModuleFileName(reinterpret_cast<const void*>(&std::abort));
  EXPECT_NE(name.find("libc"), std::string::npos) << name;
  EXPECT_EQ(ModuleDirectory(reinterpret_cast<const void*>(&std::abort)).back(), '/');
}

TEST(ModuleFileName, EmptyForAnAddressInNoLibrary) {
  EXPECT_EQ(ModuleFileName(nullptr), "");
  EXPECT_EQ(ModuleDirectory(nullptr), "");
}

}  // namespace
}  // namespace qev
