// The edit callback through the editor's sheet: what OK and Cancel leave in
// the record and the host; and one session through qevhost as a user runs it.
#include "project/editing/edit_callback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/toolkit/test_input.h"
#include "project/editing/editing_test_host.h"
#include "project/record/project_text.h"
#include "testing/qevhost_run.h"

namespace qev {
namespace {

using testing::EditingHost;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::kHost;
using ::testing::Not;

// Everything the record keeps, the unit marks (never in the text) included.
std::string Everything(const ProjectRecord& record) {
  // Two records compare equal here only if both their project text and their marks agree. The loop
  // walks the whole unit table, not just the first NLAY entries, so a stray change behind the last
  // unit shows up too.
  std::string text = WriteProjectText(record);
  for (const GeologicUnit& unit : record.GeologicUnits)
    text += " " + unit.NAME + ":" + std::to_string(unit.EditState);
  return text;
}

// Each test gets its own EditingHost, whose Changes() tells whether an edit reached the host's
// layers.
class EditCallbackTest : public ::testing::Test {
 protected:
  EditingHost host;
};

// The marks are set before the callback runs, so they belong to the state that Cancel must bring
// back. A restore that rebuilt the record from its text would lose them and fail here.
TEST_F(EditCallbackTest, CancelLeavesTheRecordAsItWasMarksIncluded) {
  ProjectRecord record = host.Established(3, ProjectRecord(BuiltInDefaultsOnly{}));
  record.GeologicUnits[1].EditState = Deleted;
  record.NLAY = 4;
  record.GeologicUnits[3].NAME = "new";
  record.GeologicUnits[3].EditState = Inserted;
  const std::string before = Everything(record);

  qevtk::testing::TestInput input;
  // The input is prepared before the call because the callback returns only once the edit is over.
  input.Tab("Time").Set("NPER", "7").Cancel();
  EXPECT_EQ(EditProjectCallback(kHost, &record), 0);
  EXPECT_EQ(Everything(record), before);
  EXPECT_THAT(host.Changes(), IsEmpty());
}

TEST_F(EditCallbackTest, OkWithoutChangeAcceptsAndChangesNoLayer) {
  ProjectRecord record = host.Established(2, ProjectRecord(BuiltInDefaultsOnly{}));
  qevtk::testing::TestInput input;
  input.Ok();
  EXPECT_EQ(EditProjectCallback(kHost, &record), 1);
  EXPECT_THAT(host.Changes(), IsEmpty());
  EXPECT_EQ(record.NLAY, 2);
}

// An OK is waiting, so the 0 has to come from the null test and not from a cancelled sheet.
TEST_F(EditCallbackTest, ANullRecordIsNotEdited) {
  qevtk::testing::TestInput input;
  input.Ok();
  EXPECT_EQ(EditProjectCallback(kHost, nullptr), 0);
  EXPECT_THAT(host.Changes(), IsEmpty());
}

// A user's session: the first edit deletes one of the new project's units
// before it ever reached the host; a second inserts a unit at the top.
TEST(EditSession, EditsThroughQevhostKeepEveryFormulaFindingItsLayers) {
  using namespace qev::testing;
  TemporaryFolder folder("edit_session");
  const auto plugins = PluginFolder(folder, {"aquinox"});
  const HostRun run = RunHost(plugins,
                              "new AQUINOX\n"
                              "grid 2 2 10 10\n"
                              "trace on\n"
                              "edit\n"
                              "tab \"Geology\"\n"
                              "row 2\n"
                              "click \"Delete\"\n"
                              "ok\n"
                              "end\n"
                              "trace off\n"
                              "check formulas\n"
                              "trace on\n"
                              "edit\n"
                              "tab \"Geology\"\n"
                              "row 0\n"
                              "set NAME \"Cover\"\n"
                              "click \"Insert\"\n"
                              "ok\n"
                              "end\n"
                              "trace off\n"
                              "check formulas\n"
                              "layers\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string& out = run.output;
  // This finds the first acceptance, so the text in front of it covers the first edit alone.
  const std::size_t second = out.find("edit: accepted");
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_THAT(out.substr(0, second), Not(HasSubstr("Unit3"))) << "the deleted unit never came";
  EXPECT_THAT(out, HasSubstr("trace: RenameLayer(layer \"Elevation Top Unit2\", \"Elevation Top "
                             "Unit3\")"));
  // Renaming has to start at the bottom: if Unit1 became Unit2 first, two layers would carry the
  // Unit2 name and a search by name could pick the wrong one.
  EXPECT_LT(out.find("\"Elevation Top Unit2\", \"Elevation Top Unit3\""),
            out.find("\"Elevation Top Unit1\", \"Elevation Top Unit2\""));
  EXPECT_THAT(out, HasSubstr("after layer \"Map Unit1\")"));
  // The script checks the formulas after each edit, and neither check may report a layer.
  EXPECT_EQ(out.find("check: layer"), std::string::npos) << out;
  // Three units less the deleted one plus the inserted one makes three again, so Unit3 must exist
  // and Unit4 must not.
  EXPECT_THAT(out, HasSubstr("layer \"Wetting Threshold Unit3\" Information"));
  EXPECT_EQ(out.find("layer \"Wetting Threshold Unit4\""), std::string::npos);
}

}  // namespace
}  // namespace qev
