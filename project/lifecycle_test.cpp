/*
 * Drives the life-cycle callbacks as the host would, through raw out pointers, and compares their
 * results with NewProjectText and WriteProjectText called directly. A text handed over belongs to
 * the caller, so the tests free it, and they give records made by the new and open callbacks back
 * to CloseProjectCallback. Records that a test builds for saving live on the stack and must not be
 * closed, because closing deletes them.
 */
#include "project/lifecycle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "project/layers/layer_set.h"
#include "project/record/project_text.h"
#include "contract/project_record.h"

namespace qev {
namespace {

// What the host does with a handed-over text: keep a copy, then free it.
std::string TakeText(char* text) {
  // The pointer must not be null, so callers assert that before they come here.
  std::string kept = text;
  std::free(text);
  return kept;
}

TEST(Lifecycle, NewHandsOverRecordAndItsLayerText) {
  void* project = nullptr;
  char* layers = nullptr;
  ASSERT_EQ(NewProjectCallback(1, &project, &layers), 1);
  ASSERT_NE(project, nullptr);
  ASSERT_NE(layers, nullptr);
  const auto& record = *static_cast<ProjectRecord*>(project);
  // This has to run before the close, since record refers to the object that the close deletes.
  EXPECT_EQ(TakeText(layers), NewProjectText(record));
  CloseProjectCallback(1, project);
}

TEST(Lifecycle, NewWithAMissingOutArgumentSetsNeither) {
  // Both variables start as their own addresses, so a callback that wrote anything, even null,
  // would be noticed.
  void* project = &project;
  char* layers = reinterpret_cast<char*>(&layers);
  EXPECT_EQ(NewProjectCallback(1, &project, nullptr), 0);
  EXPECT_EQ(project, &project);
  EXPECT_EQ(NewProjectCallback(1, nullptr, &layers), 0);
  EXPECT_EQ(layers, reinterpret_cast<char*>(&layers));
}

TEST(Lifecycle, SaveOpenSaveGivesTheSameText) {
  ProjectRecord record;
  record.NPER = 2;
  // Index 1 is the second period; it is stored only because NPER is 2.
  record.StressPeriods[1] = {10.5, 4, 1.2};
  record.PRDESC = " two lines\nand blanks ";
  record.WEL = 1;
  record.Transport = 1;
  record.TransportFlag = 1;

  char* first = nullptr;
  SaveProjectCallback(1, &record, &first);
  ASSERT_NE(first, nullptr);
  const std::string saved = TakeText(first);
  EXPECT_EQ(saved, WriteProjectText(record));

  void* reopened = nullptr;
  OpenProjectCallback(1, &reopened, saved.c_str());
  ASSERT_NE(reopened, nullptr);
  char* second = nullptr;
  SaveProjectCallback(1, reopened, &second);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TakeText(second), saved);
  EXPECT_EQ(static_cast<ProjectRecord*>(reopened)->PRDESC, record.PRDESC);
  CloseProjectCallback(1, reopened);
}

TEST(Lifecycle, TwoSavesGiveTwoBuffers) {
  ProjectRecord record;
  char* first = nullptr;
  char* second = nullptr;
  SaveProjectCallback(1, &record, &first);
  SaveProjectCallback(1, &record, &second);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both buffers are still allocated here. If the first were freed before the second save, the
  // allocator could return the same address again.
  EXPECT_NE(first, second);
  EXPECT_STREQ(first, second);
  std::free(first);
  std::free(second);
}

TEST(Lifecycle, ATextHoldingANulIsNotHandedOverCut) {
  ProjectRecord record;
  // The length is 6 + 1 + 5 = 12. Without it the string would end at "before" and hold no NUL.
  record.HEADING1 = std::string("before\0after", 12);
  char* text = nullptr;
  SaveProjectCallback(1, &record, &text);
  EXPECT_EQ(text, nullptr);
}

TEST(Lifecycle, MissingArgumentsLeaveOutArgumentsUnset) {
  char* text = nullptr;
  SaveProjectCallback(1, nullptr, &text);
  EXPECT_EQ(text, nullptr);
  void* project = nullptr;
  OpenProjectCallback(1, &project, nullptr);
  EXPECT_EQ(project, nullptr);
  CloseProjectCallback(1, nullptr);
}

TEST(Lifecycle, OpenOfAnEmptyTextGivesTheConstructedRecord) {
  void* project = nullptr;
  OpenProjectCallback(1, &project, "");
  ASSERT_NE(project, nullptr);
  // Reading stops at the first token, so the fields keep their constructed values, apart from
  // TransportFlag, which a text without the header word sets to 0.
  EXPECT_EQ(WriteProjectText(*static_cast<ProjectRecord*>(project)),
            WriteProjectText(ProjectRecord()));
  CloseProjectCallback(1, project);
}

}  // namespace
}  // namespace qev
