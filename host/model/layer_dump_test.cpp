#include "host/model/layer_dump.h"

#include <gtest/gtest.h>

#include "host/model/layer_model.h"
#include "host/model/layer_texts_fixture.h"

namespace qevhost {
namespace {

TEST(LayerDump, ListsEachLayerWithItsParameters) {
  LayerModel model;
  ASSERT_TRUE(model.CreateLayers(testing::kNewProjectWithEtAndRecharge, 0).ok());
  EXPECT_EQ(DumpLayers(model),
            "layer \"AQUINOX Domain Outline\" Domain method=Nearest\n"
            "  param \"Density\" units=\"Density\" Real Layer \"0\"\n"
            "layer \"AQUINOX Grid Density\" Information method=Nearest\n"
            "  param \"AQUINOX Grid Density\" units=\"\" Real Layer \"0\"\n"
            "layer \"AQUINOX FD Grid\" Grid\n"
            "  param \"ET Surface Elevation\" units=\"L\" Real Block \"Evapotranspiration\"\n"
            "  param \"Recharge Elevation\" units=\"L\" Real Block \"Recharge\"\n"
            "layer \"Map Unit1\" Maps\n");
}

}  // namespace
}  // namespace qevhost
