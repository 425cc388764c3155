// Every service taken the way a careless plug-in would call it: a 0 handle,
// a stale one, a null text. Nothing may change and the trace says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/services.h"
#include "host/core/host_state.h"
#include "host/model/layer_dump.h"

namespace qevhost {
namespace {

// Reports a missing ordinal by its number. The check does not stop the test, so a call through the
// null result would still crash.
template <typename F>
F Service(int32_t ordinal) {
  auto f = reinterpret_cast<F>(QEVCB_Service(ordinal));
  EXPECT_NE(f, nullptr) << "ordinal " << ordinal;
  return f;
}

// A layer with one real parameter, "Rate", so that the test can get a good handle of each kind.
constexpr const char* kLayer =
    "Layer:\n{\n\tName: \"Wells\"\n\tUnits: \"\"\n\tType: \"Information\"\n\tVisible: Yes\n"
    "\tInterpretation Method: Nearest\n\tParameter: \n\t{\n\t\tName: \"Rate\"\n\t\tUnits: "
    "\"L^3/T\"\n"
    "\t\tValue Type: Real\n\t\tValue: \"0\"\n\t\tParameter Type: Layer\n\t}\n}\n";

// Starts each test with no layers and with the trace collected in `trace`. Layers and trace
// settings live in the shared HostState, so TearDown puts them back for the tests that follow.
class ServiceRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    state.layers().Clear();
    state.trace().SetEnabled(true);
    state.trace().SetSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    state.trace().SetEnabled(false);
    // The sink captures this fixture and must not outlive it.
    state.trace().SetSink(nullptr);
    state.layers().Clear();
  }
  // Matches part of a line, so the checks need not repeat the prefix that the trace puts in front.
  bool Traced(const std::string& text) const {
    for (const std::string& line : trace)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  HostState& state = HostState::Instance();
  std::vector<std::string> trace;
};

// Calls the services with one thing wrong at a time, then compares the layers with a dump taken
// beforehand and looks for the reasons in the trace.
TEST_F(ServiceRobustness, ZeroStaleAndNullChangeNothingAndSayWhy) {
  const int32_t h = TheHostHandle;
  auto create = Service<CreateLayerService>(CreateLayerOrdinal);
  auto del = Service<DeleteLayerService>(DeleteLayerOrdinal);
  const int32_t layer = create(h, kLayer, 0);
  ASSERT_NE(layer, 0);
  const int32_t gone = create(h,
                              "Layer:\n{\n\tName: \"Gone\"\n\tUnits: \"\"\n\tType: \"Maps\"\n"
                              "\tVisible: Yes\n}\n",
                              0);
  ASSERT_NE(gone, 0);
  // Creating and deleting a layer yields a handle that was once good. No layer is created
  // successfully after this, so the handle stays stale to the end.
  del(h, gone, 1);
  // Taken after the setup calls, so that only the faulty calls below can make a difference.
  const std::string before = DumpLayers(state.layers());
  // Drops the lines of the setup, so that every match below comes from a faulty call.
  trace.clear();

  auto find = Service<FindLayerService>(FindLayerOrdinal);
  auto rename = Service<RenameLayerService>(RenameLayerOrdinal);
  auto findParameter = Service<FindParameterService>(FindParameterOrdinal);
  auto renameParameter = Service<RenameParameterService>(RenameParameterOrdinal);
  auto formula = Service<SetParameterFormulaService>(SetParameterFormulaOrdinal);
  auto add = Service<AddParameterService>(AddParameterOrdinal);
  auto delParameter = Service<DeleteParameterService>(DeleteParameterOrdinal);
  auto clear = Service<ClearLayerService>(ClearLayerOrdinal);
  auto maps = Service<AddMapsObjectService>(AddMapsObjectOrdinal);
  auto mesh = Service<SetMeshDataService>(SetMeshDataOrdinal);
  auto points = Service<SetPointDataService>(SetPointDataOrdinal);
  auto evaluate = Service<EvaluateExpressionService>(EvaluateExpressionOrdinal);
  auto alert = Service<ShowAlertService>(ShowAlertOrdinal);
  auto data = Service<GetProjectDataService>(GetProjectDataOrdinal);

  // A real handle from the good layer, which leaves the layer as the wrong part in the calls of
  // the loop.
  const int32_t rate = findParameter(h, layer, "Rate");
  ASSERT_NE(rate, 0);
  for (int32_t bad : {0, gone}) {
    rename(h, bad, "X");
    renameParameter(h, bad, rate, "X");
    formula(h, bad, rate, "1");
    add(h, bad,
        "\tParameter: \n\t{\n\t\tName: \"Q\"\n\t\tUnits: \"\"\n\t\tValue Type: Real\n"
        "\t\tValue: \"0\"\n\t\tParameter Type: Layer\n\t}\n",
        0);
    delParameter(h, bad, rate, 1);
    clear(h, bad, 0);
    maps(h, bad, "*");
    del(h, bad, 1);
    EXPECT_EQ(findParameter(h, bad, "Rate"), 0);
    // The smallest data set: one node, no triangles and one value set. The triangle arrays may be
    // null because their count is 0.
    const double x[] = {0.0};
    const double* values[] = {x};
    const char* names[] = {"v"};
    mesh(h, bad, 1, x, x, 0, nullptr, nullptr, nullptr, 1, values, names);
    points(h, bad, 1, x, x, 1, values, names);
  }
  // From here the layer is good, and the parameter handle or the text is what is wrong.
  renameParameter(h, layer, 0, "X");
  delParameter(h, layer, 0, 1);
  EXPECT_EQ(create(h, nullptr, 0), 0);
  EXPECT_EQ(find(h, nullptr), 0);
  rename(h, layer, nullptr);
  formula(h, layer, rate, nullptr);
  add(h, layer, nullptr, 0);
  maps(h, layer, nullptr);
  alert(h, nullptr);
  // A marker value that no evaluation here would produce, so any write to the slot shows.
  int32_t slot = 77;
  EXPECT_EQ(evaluate(h, 0, IntegerValue, nullptr, &slot), 0);
  // The expression is valid; the deleted layer alone makes this call fail.
  EXPECT_EQ(evaluate(h, gone, IntegerValue, "1", &slot), 0);
  EXPECT_EQ(evaluate(h, 0, 12345, "1", &slot), 0);
  EXPECT_EQ(slot, 77) << "a failed evaluation writes nothing";
  data(h, nullptr);
  // The name exists, so only the handle 0 can explain the missing result.
  EXPECT_EQ(find(0, "Wells"), 0) << "an unknown host handle";

  EXPECT_EQ(DumpLayers(state.layers()), before);
  EXPECT_TRUE(Traced("null text, nothing done"));
  EXPECT_TRUE(Traced("unknown host handle 0"));
  EXPECT_TRUE(Traced("RenameLayer(layer 0, \"X\")"));
  // Every refused call is followed by its reason.
  for (std::size_t i = 0; i + 1 < trace.size(); ++i) {
    // Picks the calls made with the stale handle, whose label has the form "layer #N (none)";
    // handle 0 is labelled "layer 0" and is not matched.
    if (trace[i].find("RenameLayer(layer #") != std::string::npos) {
      // Notes are set further in than calls, so the prefix with three blanks tells a reason from
      // another call.
      EXPECT_EQ(trace[i + 1].rfind("trace:   ", 0), 0u) << trace[i];
    }
  }
}

TEST_F(ServiceRobustness, HostMemoryFreesOnlyItsOwnBlocks) {
  auto allocate = Service<AllocateHostMemoryService>(AllocateHostMemoryOrdinal);
  auto release = Service<FreeHostMemoryService>(FreeHostMemoryOrdinal);
  const std::size_t before = state.memory().outstanding();
  void* block = allocate(TheHostHandle, 16);
  ASSERT_NE(block, nullptr);
  // A negative size gives null and no block, so it does not count as outstanding.
  EXPECT_EQ(allocate(TheHostHandle, -1), nullptr);
  int local = 0;
  release(TheHostHandle, &local);  // not the host's: refused, not freed
  release(TheHostHandle, nullptr);
  EXPECT_TRUE(Traced("not a block this host handed out"));
  release(TheHostHandle, block);
  release(TheHostHandle, block);  // twice: the second is refused
  // One block went out and one came back. Had a refused release been counted, the number would be
  // off.
  EXPECT_EQ(state.memory().outstanding(), before);
}

}  // namespace
}  // namespace qevhost
