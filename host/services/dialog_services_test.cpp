// The host's dialogs as a plug-in reaches them: through QEVCB_Service.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "contract/services.h"
#include "host/core/host_state.h"

namespace qevhost {
namespace {

// Casts whatever the lookup returns to the function pointer type F. Nothing checks that F fits the
// ordinal, so both must name the same service; an unknown ordinal gives null.
template <typename F>
F Service(int32_t ordinal) {
  return reinterpret_cast<F>(QEVCB_Service(ordinal));
}

// Runs the dialog services against the one shared HostState and keeps each line the host prints in
// `said`. Because that state outlives every test, SetUp clears the answers an earlier test may
// have left.
class DialogServices : public ::testing::Test {
 protected:
  void SetUp() override {
    state.answers().Clear();
    state.SetOutput([this](const std::string& line) { said.push_back(line); });
  }
  // The output callback captures this fixture, so it has to go before the fixture does; a later
  // line would otherwise be pushed into a destroyed vector.
  void TearDown() override { state.SetOutput(nullptr); }

  HostState& state = HostState::Instance();
  std::vector<std::string> said;
};

// Walks one buffer through a success and then each way to be refused. A refused call returns 0 and
// leaves its reason in TakeRefusal.
TEST_F(DialogServices, ChooseFileTakesTheQueuedPathWithinTheBuffer) {
  auto choose = Service<ChooseFileService>(ChooseFileOrdinal);
  ASSERT_NE(choose, nullptr);
  // Room for 15 characters and the terminator; "/tmp/a.FHD" needs 11 bytes in all.
  char path[16] = "start";
  // The file has to exist for its path to be accepted. The temporary stream closes at the end of
  // this statement, so the file is complete before the dialog looks for it.
  std::ofstream("/tmp/a.FHD") << "heads\n";
  state.answers().Queue({DialogAnswer::File, "/tmp/a.FHD", {}});
  EXPECT_EQ(choose(TheHostHandle, "Please select input file:", 0, "X.FHD", 0, path, 16, "*.FHD",
                   "heads", 0),
            1);
  EXPECT_STREQ(path, "/tmp/a.FHD");

  // Sixteen characters need 17 bytes with the terminator, against a buffer of 16.
  state.answers().Queue({DialogAnswer::File, std::string(16, 'p'), {}});  // one too long
  EXPECT_EQ(choose(TheHostHandle, "p", 0, "d", 0, path, 16, "*", "all", 0), 0);
  EXPECT_STREQ(path, "/tmp/a.FHD") << "a refused path leaves the buffer";

  EXPECT_TRUE(state.answers().TakeRefusal()) << "a refused answer fails the command";

  state.answers().Queue({DialogAnswer::File, "/tmp/no.FHD", {}});
  EXPECT_EQ(choose(TheHostHandle, "p", 0, "d", 0, path, 16, "*", "all", 0), 0) << "no such file";
  EXPECT_EQ(said.back(), "dialog: cancelled");
  EXPECT_EQ(state.answers().TakeRefusal(),
            "the file dialog was cancelled: /tmp/no.FHD: file not found; check the file name");

  EXPECT_EQ(choose(TheHostHandle, "p", 0, "d", 0, path, 16, "*", "all", 0), 0) << "none queued";
  // With value_or, a missing refusal becomes an empty text and fails the check, where reading an
  // empty optional would be undefined.
  EXPECT_NE(state.answers().TakeRefusal().value_or("").find("no answer was queued"),
            std::string::npos);
  state.answers().Queue({DialogAnswer::Ok, "", {}});
  EXPECT_EQ(choose(TheHostHandle, "p", 0, "d", 0, path, 16, "*", "all", 0), 0) << "wrong kind";
  // An answer of the wrong kind is not consumed: the Ok stays in the queue, so one is still
  // pending.
  EXPECT_EQ(state.answers().pending(), 1u) << "left for the session to report";
  EXPECT_EQ(state.answers().TakeRefusal(),
            "the file dialog was cancelled: the next answer is \"ok\", not \"file\"");
  // Drops the Ok left over from the previous case.
  state.answers().Clear();
  EXPECT_EQ(choose(0, "p", 0, "d", 0, path, 16, "*", "all", 0), 0) << "no host";
}

// Uses an asker in place of queued answers. The first dialog uses up two replies, a missing file
// and then Enter; the first item list uses three, "x 2", "9" and "2"; the second list gets
// "cancel".
TEST_F(DialogServices, AtThePromptEnterTakesTheDefaultAndABadReplyIsAskedAgain) {
  auto choose = Service<ChooseFileService>(ChooseFileOrdinal);
  auto items = Service<ChooseItemsService>(ChooseItemsOrdinal);
  std::ofstream("/tmp/a.FHD") << "heads\n";
  std::vector<std::string> replies = {"/tmp/none.FHD", "", "x 2", "9", "2", "cancel"};
  std::vector<std::string> asked;
  state.answers().SetAsker([&](const std::string& question) -> std::optional<std::string> {
    asked.push_back(question);
    // Without a reply left there is nothing to hand back, so the asker gives nullopt and never
    // reads the front of an empty vector.
    if (replies.empty()) return std::nullopt;
    std::string r = replies.front();
    replies.erase(replies.begin());
    return r;
  });
  char path[16] = "";
  EXPECT_EQ(choose(TheHostHandle, "p", 0, "/tmp/a.FHD", 0, path, 16, "*", "all", 0), 1);
  EXPECT_STREQ(path, "/tmp/a.FHD") << "the second reply, Enter, takes the default";
  // The question shows the default in brackets, which is what an empty reply stands for.
  EXPECT_EQ(asked.front(), "file [/tmp/a.FHD]> ");
  const char* list[] = {"first", "second", nullptr};
  int32_t count = -1;
  int32_t* indices = nullptr;
  ASSERT_EQ(items(TheHostHandle, list, "t", "p", &count, &indices), 1);
  EXPECT_EQ(count, 1);
  // The person types 2, counting from 1; the plug-in receives index 1, counting from 0.
  EXPECT_EQ(indices[0], 1);
  EXPECT_EQ(items(TheHostHandle, list, "t", "p", &count, &indices), 0) << "cancel typed";
  // The asker refers to `replies` and `asked` by reference, so it must be removed before these
  // locals go out of scope.
  state.answers().SetAsker(nullptr);
  EXPECT_FALSE(state.answers().TakeRefusal()) << "the person's own cancel fails nothing";
  // Searches all the output, since the complaints stand among the other dialog lines and their
  // places are not fixed here.
  const auto said_has = [&](const std::string& text) {
    return std::find(said.begin(), said.end(), text) != said.end();
  };
  EXPECT_TRUE(
      said_has("dialog: /tmp/none.FHD: file not found; check the file name; try again, or cancel"));
  EXPECT_TRUE(said_has("dialog: \"x 2\" is not a list of item numbers, or cancel"));
  EXPECT_TRUE(said_has("dialog: no item 9 among 2; try again, or cancel"));
}

TEST_F(DialogServices, ChooseItemsHandsBackZeroBasedIndicesInHostMemory) {
  auto choose = Service<ChooseItemsService>(ChooseItemsOrdinal);
  auto release = Service<FreeHostMemoryService>(FreeHostMemoryOrdinal);
  const char* items[] = {"first", "second", "third", nullptr};
  int32_t count = -1;
  int32_t* indices = nullptr;
  // Positions count from 1 and their order is kept: {3, 1} comes back as indices {2, 0}.
  state.answers().Queue({DialogAnswer::Items, "", {3, 1}});
  ASSERT_EQ(choose(TheHostHandle, items, "Available Data", "Pick:", &count, &indices), 1);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(indices[0], 2);
  EXPECT_EQ(indices[1], 0);
  // The index array is a host block that the caller has to give back, so releasing it lowers the
  // outstanding count by exactly one.
  const std::size_t before = state.memory().outstanding();
  release(TheHostHandle, indices);
  EXPECT_EQ(state.memory().outstanding(), before - 1);

  // Setting -1 again shows that a refused choice leaves the caller's count alone.
  count = -1;
  state.answers().Queue({DialogAnswer::Items, "", {4}});
  EXPECT_EQ(choose(TheHostHandle, items, "t", "p", &count, &indices), 0) << "no item 4";
  EXPECT_EQ(count, -1);
  EXPECT_EQ(state.answers().TakeRefusal(), "the item-list dialog was cancelled: no item 4 among 3");

  // Choosing nothing differs from cancelling: the call returns 1 with a count of 0, and the result
  // is released like any other.
  state.answers().Queue({DialogAnswer::Items, "", {}});
  EXPECT_EQ(choose(TheHostHandle, items, "t", "p", &count, &indices), 1) << "OK, nothing chosen";
  EXPECT_EQ(count, 0);
  release(TheHostHandle, indices);
}

TEST_F(DialogServices, ChooseOneItemAndAskOkCancel) {
  auto one = Service<ChooseOneItemService>(ChooseOneItemOrdinal);
  auto ask = Service<AskOkCancelService>(AskOkCancelOrdinal);
  const char* kinds[] = {"Contour Map", "Color Map", "3D Surface", "Cross Section", nullptr};
  state.answers().Queue({DialogAnswer::One, "", {2}});
  EXPECT_EQ(one(TheHostHandle, kinds, "Chart Types", "Please Select chart type:"), 1);
  // The queue is empty by now. No choice is -1 here, because 0 is the index of the first item.
  EXPECT_EQ(one(TheHostHandle, kinds, "Chart Types", "Please Select chart type:"), -1);
  // Answers are taken in the order they were queued, so the first question gets Ok and the second
  // Cancel.
  state.answers().Queue({DialogAnswer::Ok, "", {}});
  state.answers().Queue({DialogAnswer::Cancel, "", {}});
  EXPECT_EQ(ask(TheHostHandle, "Clear?"), 1);
  EXPECT_EQ(ask(TheHostHandle, "Clear?"), 0);
  EXPECT_EQ(said.front(), "dialog: ChooseOneItem \"Chart Types\" \"Please Select chart type:\"");
  EXPECT_EQ(said[1], "dialog:   1: Contour Map");
}

}  // namespace
}  // namespace qevhost
