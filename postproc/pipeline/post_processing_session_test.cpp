// Post-processing runs inside this process, on the host model itself, for
// the cases a script cannot set up: a transport subgrid in the project
// record, a host without a record, and the node coordinates as stored.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "contract/project_record.h"
#include "host/core/host_state.h"
#include "host/session/session.h"
#include "platform/system/dynamic_library.h"
#include "testing/qevhost_run.h"

namespace {

using qevhost::HostState;

const std::string kListings = std::string(QEV_SOURCE_DIR) + "/examples/listings/";

// Runs scripts against the one HostState of this process, so a test can change the project record
// between commands and read the stored meshes and charts directly. Each Run makes a new Session,
// but the project and its layers live in the shared state and carry over from one Run to the next.
class PostProcessingSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Static, so the folder with the loaded libraries outlasts this function.
    static qev::testing::TemporaryFolder folder("post_processing_session");
    const auto dir = qev::testing::PluginFolder(folder, {"aquinox", "headview", "concview"});
    std::ostringstream out;
    qevhost::Session session(out, HostState::Instance());
    for (const char* name : {"aquinox", "headview", "concview"})
      session.RunLine("load " + (dir / (std::string(name) + qev::kLibrarySuffix)).string(), 0);
    ASSERT_FALSE(session.failed()) << out.str();
  }

  // 40 rows and 50 columns of cells 100 by 100, turned by 30 degrees.
  void SetUp() override { Run("new AQUINOX\ngrid 40 50 100 100 30\n"); }
  // Closes the project with the record fields the test has changed, so that they do not reach the
  // next test.
  void TearDown() override { Run("close --discard\n"); }

  std::string Run(const std::string& script) {
    std::ostringstream out;
    qevhost::Session session(out, HostState::Instance());
    std::istringstream in(script);
    session.RunScript(in);
    return out.str();
  }

  // Needs an open project: the data pointer is dereferenced unchecked.
  static qev::ProjectRecord& Record() {
    return *static_cast<qev::ProjectRecord*>(HostState::Instance().project().data);
  }
  // A layer that is not there gives an empty mesh, so a test fails on its size check and does not
  // follow a null pointer.
  static const qevhost::MeshData& Mesh(const char* layer) {
    auto& layers = HostState::Instance().layers();
    const qevhost::HostLayer* found = layers.Layer(layers.FindLayer(layer).handle);
    static const qevhost::MeshData none;
    return found != nullptr ? found->mesh() : none;
  }
};

TEST_F(PostProcessingSession, ASubgridOfThreeColumnsAndRowsGivesNineRotatedNodes) {
  qev::ProjectRecord& record = Record();
  // The bounds count from 1 and include both ends: columns 3 to 5 and rows 2 to 4 make 3 x 3
  // nodes.
  record.TRX_ISCOL1 = 3;
  record.TRX_ISCOL2 = 5;
  record.TRX_ISROW1 = 2;
  record.TRX_ISROW2 = 4;
  const std::string out = Run("answer file " + kListings + "PLUME.CNA\nanswer items 1 3\n" +
                              "answer one 1\ncommand \"TRAXO Post Proc...\"\n");
  const qevhost::MeshData& mesh = Mesh("TRAXO Data");
  ASSERT_EQ(mesh.x.size(), 9u) << out;
  // Two triangles for each of the 2 x 2 squares between the nine nodes.
  EXPECT_EQ(mesh.first.size(), 8u);
  ASSERT_EQ(mesh.sets.size(), 2u);
  EXPECT_EQ(mesh.sets[0].values.size(), 9u);

  // Node 4 is the centre of column 4, row 3: (350, 250) turned by 30 degrees.
  const double angle = std::numbers::pi / 6;
  EXPECT_NEAR(mesh.x[4], 350 * std::cos(angle) - 250 * std::sin(angle), 1e-9);
  EXPECT_NEAR(mesh.y[4], 350 * std::sin(angle) + 250 * std::cos(angle), 1e-9);

  const auto& layers = HostState::Instance().layers();
  const auto* maps = layers.Layer(layers.FindLayer("TRAXO Post Processing Charts").handle);
  ASSERT_NE(maps, nullptr);
  ASSERT_EQ(maps->charts().size(), 2u);
  // The window spans columns 3-5 (200..500) and rows 2-4 (100..400).
  EXPECT_DOUBLE_EQ(maps->charts()[0].origin.x, 200 + 0.05 * 150);
  EXPECT_DOUBLE_EQ(maps->charts()[0].origin.y, 100 + 0.05 * 150);
  // Two charts are laid on a raster of two by two, so a tile is 150 of the window's 300 and a
  // chart takes 90 percent of it, 135.
  EXPECT_DOUBLE_EQ(maps->charts()[1].extent.x, 135);
}

TEST_F(PostProcessingSession, ASubgridWithoutCellsStopsWithAnAlert) {
  // The last column lies before the first, which leaves 6 - 7 + 1 = 0 columns.
  Record().TRX_ISCOL1 = 7;
  Record().TRX_ISCOL2 = 6;
  const std::string out = Run("answer file " + kListings + "PLUME.CNA\nanswer items 1\n" +
                              "command \"TRAXO Post Proc...\"\n");
  EXPECT_NE(out.find("alert: The data sets cover no cells of the grid!\n"), std::string::npos)
      << out;
  // The empty window is noticed before the data layer is created.
  EXPECT_EQ(HostState::Instance().layers().FindLayer("TRAXO Data").handle, 0);
}

TEST_F(PostProcessingSession, AListingOfAnotherSubgridIsSaidBeforeAnythingIsMade) {
  // PLUME.CNA holds the values of the whole 40 x 50 grid.
  Record().TRX_ISCOL1 = 1;
  Record().TRX_ISCOL2 = 50;
  Record().TRX_ISROW1 = 1;
  Record().TRX_ISROW2 = 30;
  const std::string out = Run("answer file " + kListings + "PLUME.CNA\nanswer items 1\n" +
                              "answer one 1\ncommand \"TRAXO Post Proc...\"\n");
  const std::size_t said = out.find(
      "alert: The data sets hold 2000 values each, the transport subgrid has 30 rows and "
      "50 columns (1500 cells)");
  EXPECT_NE(said, std::string::npos) << out;
  // If the dialog never comes up, find returns npos, the largest value, and the comparison holds
  // as well.
  EXPECT_LT(said, out.find("ChooseItems")) << "said before the data-set choice";

  // Now 40 rows of 50 columns make 2000 cells, as many as the listing has values. The OK answers
  // the question about the maps layer, which is asked when the earlier run has left one.
  Record().TRX_ISROW2 = 40;
  const std::string fits = Run("answer file " + kListings + "PLUME.CNA\nanswer items 1\n" +
                               "answer ok\nanswer one 1\ncommand \"TRAXO Post Proc...\"\n");
  EXPECT_EQ(fits.find("alert:"), std::string::npos) << fits;
  EXPECT_EQ(fits.find("error:"), std::string::npos) << fits;
}

TEST_F(PostProcessingSession, WithoutAProjectRecordTheDefaultNameIsTheExtension) {
  void* record = HostState::Instance().project().data;
  // Only the record is taken away; the grid layer remains, so the run gets as far as the file
  // dialog. The pointer is put back before the check, so TearDown closes the project with its
  // record in place.
  HostState::Instance().project().data = nullptr;
  const std::string out = Run("command \"AQUINOX Post Proc...\"\n");
  HostState::Instance().project().data = record;
  EXPECT_NE(out.find("default \".FHD\""), std::string::npos) << out;
}

TEST_F(PostProcessingSession, TheDefaultNameIsTheProjectsFileName) {
  Record().FileName = "MODEL7";
  const std::string out = Run("command \"TRAXO Post Proc...\"\n");
  EXPECT_NE(out.find("default \"MODEL7.CNA\""), std::string::npos) << out;
}

TEST_F(PostProcessingSession, WithoutAGridAngleTheNodesAreTheCellCentres) {
  // Setting the grid again without an angle replaces the 30 degrees from SetUp.
  Run("grid 40 50 100 100\nanswer file " + kListings +
      "WELL.FHD\nanswer items 1\nanswer one 1\ncommand \"AQUINOX Post Proc...\"\n");
  const qevhost::MeshData& mesh = Mesh("AQUINOX Data");
  ASSERT_EQ(mesh.x.size(), 2000u);
  EXPECT_EQ(mesh.x[0], 50);
  EXPECT_EQ(mesh.y[0], 50);
  // With 50 columns, node 51 is the second column of the second row, 1 x 50 + 1, and its centre is
  // (150, 150).
  EXPECT_EQ(mesh.x[51], 150);
  EXPECT_EQ(mesh.y[51], 150);
}

}  // namespace
