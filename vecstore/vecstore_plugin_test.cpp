// Loads the built plug-in the way a host does, under other file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "contract/registration.h"
#include "platform/system/dynamic_library.h"
#include "testing/plugin_loader.h"
#include "testing/temporary_folder.h"

namespace qev {
namespace {

namespace fs = std::filesystem;

// `name` with the system's library ending.
fs::path Library(const std::string& name) {
  // Appended as text because replace_extension would drop the ".vec" from "my.vec".
  return fs::path(name + kLibrarySuffix);
}

// vecstore.so under another file name, without the host's service library,
// its functions called as the host calls them.
class LoadedCopy : public testing::LoadedPlugin {
 public:
  explicit LoadedCopy(const fs::path& file) : LoadedPlugin("vecstore", file, false) {}

  // The cast is unchecked, so it holds only for entries whose kind is FunctionKind; the first test
  // checks that for all four.
  const FunctionDescriptor& function(int i) const {
    return *static_cast<const FunctionDescriptor*>(entry(i).descriptor);
  }
  // `given` is passed on as it stands, apart from the length of `arguments`, so a test can claim
  // more or fewer arguments than it supplies.
  double Call(int i, void** arguments, int32_t given) const {
    // No test expects -99, so a callback that returns without writing its result fails the
    // comparison instead of passing as 0.0.
    double result = -99.0;
    function(i).callback(0, 0, given, arguments, 1, &result);
    return result;
  }
};

// The copies stay mapped until the process ends; their files go with it.
fs::path TempDir() {
  // Built on the first call and shared by all tests, so each copy needs a file name of its own.
  static const testing::TemporaryFolder folder("vecstore_test");
  return folder.path();
}

TEST(VecstorePlugin, RegistersFourFunctionsUnderItsFileName) {
  // Both dots matter: the functions must be named after "my", the file name up to its first dot,
  // and the dot in the folder "a.b" must not cut the path short.
  LoadedCopy copy(TempDir() / "a.b" / Library("my.vec"));
  // Asserted, not just expected, because the loop below indexes entries 0 to 3.
  ASSERT_EQ(copy.count(), 4);
  const char* names[] = {"myInit", "myDispose", "mySet", "myGet"};
  const int16_t counts[] = {1, 0, 2, 1};
  for (int i = 0; i < 4; ++i) {
    const RegistrationEntry& e = copy.entry(i);
    EXPECT_EQ(e.reserved1, 0);
    EXPECT_EQ(e.reserved2, 0);
    EXPECT_EQ(e.reserved3, 0);
    EXPECT_STREQ(e.name, names[i]);
    EXPECT_EQ(e.kind, FunctionKind);
    const FunctionDescriptor& f = copy.function(i);
    EXPECT_EQ(f.version, 2);
    EXPECT_EQ(f.flags, 8);
    // Compares the pointers, not the text: entry and descriptor must share one string.
    EXPECT_EQ(f.name, e.name);
    EXPECT_EQ(f.resultType, RealValue);
    EXPECT_EQ(f.argumentCount, counts[i]);
    EXPECT_EQ(f.extraArguments, 0);
    EXPECT_EQ(f.reserved, 0);
    EXPECT_STREQ(f.note, "");
    EXPECT_STREQ(f.projectType, "");
    // Both lists end with a terminator just past the last argument; for mySet, with two arguments,
    // that is slot 2.
    EXPECT_EQ(f.argumentNames[f.argumentCount], nullptr);
    EXPECT_EQ(f.argumentTypes[f.argumentCount], 0);
  }
  EXPECT_STREQ(copy.function(0).argumentNames[0], "Count");
  EXPECT_EQ(copy.function(0).argumentTypes[0], IntegerValue);
  EXPECT_STREQ(copy.function(2).argumentNames[0], "Index");
  EXPECT_STREQ(copy.function(2).argumentNames[1], "Value");
  EXPECT_EQ(copy.function(2).argumentTypes[1], RealValue);
  EXPECT_STREQ(copy.function(3).argumentNames[0], "Index");
}

TEST(VecstorePlugin, TwoCopiesKeepTwoArrays) {
  LoadedCopy first(TempDir() / Library("first"));
  LoadedCopy second(TempDir() / Library("second"));
  ASSERT_EQ(first.count(), 4);
  ASSERT_EQ(second.count(), 4);
  EXPECT_STREQ(second.entry(0).name, "secondInit");

  // Index 4 fits an array of five but not one of two, so the same `get` arguments tell the two
  // copies apart.
  int32_t five = 5, four = 4, two = 2;
  double value = 2.5, other = 7.0;
  void* init5[] = {&five};
  void* init2[] = {&two};
  void* set[] = {&four, &value};
  void* get[] = {&four};
  EXPECT_EQ(first.Call(0, init5, 1), 0.0);
  EXPECT_EQ(first.Call(2, set, 2), 0.0);
  EXPECT_EQ(first.Call(3, get, 1), 2.5);

  EXPECT_EQ(second.Call(0, init2, 1), 0.0);
  void* setOther[] = {&four, &other};
  EXPECT_EQ(second.Call(2, setOther, 2), 0.0);  // index 4 is outside second's array
  EXPECT_EQ(second.Call(3, get, 1), 0.0);
  // Still 2.5, not 7.0: the second copy's Init and Set left the first one's array alone.
  EXPECT_EQ(first.Call(3, get, 1), 2.5);

  EXPECT_EQ(first.Call(1, nullptr, 0), 0.0);  // Dispose
  // The 2.5 stored at index 4 is gone after Dispose, and reading it gives 0.0 again.
  EXPECT_EQ(first.Call(3, get, 1), 0.0);
}

TEST(VecstorePlugin, ShortArgumentListsReadAsNoCall) {
  LoadedCopy copy(TempDir() / Library("short"));
  int32_t three = 3;
  void* init[] = {&three};
  copy.Call(0, init, 1);
  EXPECT_EQ(copy.Call(2, init, 1), 0.0) << "Set with one argument stores nothing";
  // The count promises an argument but the array is null; the next call has an array but a count
  // of zero.
  EXPECT_EQ(copy.Call(3, nullptr, 1), 0.0);
  EXPECT_EQ(copy.Call(3, init, 0), 0.0);
}

TEST(VecstorePlugin, ARepeatedCallRebuildsTheSameList) {
  LoadedCopy copy(TempDir() / Library("again"));
  // Opening the loaded file again only counts one more reference to it.
  const qev::Result<void*> opened = OpenLibrary((TempDir() / Library("again")).string());
  ASSERT_TRUE(opened.ok()) << opened.error;
  void* handle = opened.value;
  auto get = reinterpret_cast<GetQEVFunctionsProc>(LibrarySymbol(handle, "GetQEVFunctions"));
  int32_t count = 0;
  RegistrationEntry** list = nullptr;
  get(&count, &list);
  // Still 4, where appending to the list already built at loading would give 8.
  EXPECT_EQ(count, 4);
  EXPECT_STREQ(list[3]->name, "againGet");
  CloseLibrary(handle);  // drops only the reference taken here
}

}  // namespace
}  // namespace qev
