// The description-text and chart-text readers and the layer model on any
// texts. The input is a layer text, a parameter text and a chart text split
// at NUL bytes. Whatever the model accepts must survive being written as a
// stack text and read into a new model.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/model/chart_parser.h"
#include "host/model/description_parser.h"
#include "host/model/description_writer.h"
#include "host/model/layer_dump.h"
#include "host/model/layer_model.h"

namespace {

void CheckParsedLayersRoundTrip(std::string_view layerText) {
  const auto parsed = qevhost::ParseLayerText(layerText);
  if (!parsed.ok()) return;
  std::string written;
  for (const qevhost::LayerDescription& layer : parsed.value) written += WriteLayerText(layer);
  const auto reread = qevhost::ParseLayerText(written);
  qevfuzz::Check(reread.ok(), "a written layer text does not parse:\n" + written);
  qevfuzz::Check(reread.value == parsed.value,
                 "a written layer text reads back different:\n" + written);
}

void CheckStackRoundTrip(const qevhost::LayerModel& model) {
  qevhost::LayerModel reopened;
  const std::string stack = WriteStackText(model);
  if (model.LayerCount() == 0) return;
  const qevhost::Outcome made = reopened.CreateLayers(stack, 0);
  qevfuzz::Check(made.ok(), "a written stack is refused: " + made.error + "\n" + stack);
  qevfuzz::Check(DumpLayers(reopened) == DumpLayers(model), "a written stack reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto texts = qevfuzz::SplitAtNul(qevfuzz::AsText(data, size), 3);
  const std::string_view layerText = texts[0], parameterText = texts[1], chartText = texts[2];

  CheckParsedLayersRoundTrip(layerText);
  (void)qevhost::ParseParameterText(parameterText);
  (void)qevhost::ParseChartText(chartText);

  qevhost::LayerModel model;
  const qevhost::Outcome made = model.CreateLayers(layerText, 0);
  if (made.ok()) {
    // Every position form: before all, after all, after the first parameter.
    const int32_t placements[] = {qevhost::LayerModel::kBeforeEveryParameter,
                                  qevhost::LayerModel::kAfterEveryParameter, 0};
    for (std::size_t i = 0; i < model.LayerCount(); ++i) {
      const int32_t layer = model.LayerAt(i).handle();
      const auto& parameters = model.LayerAt(i).parameterHandles();
      const int32_t placeBy = parameters.empty() ? placements[i % 3] : parameters.front();
      (void)model.AddParameters(layer, parameterText, placeBy);
      (void)model.AddCharts(layer, chartText);
    }
    // A second creation from the same text is refused by name, or adds.
    (void)model.CreateLayers(layerText, made.handle);
  }
  CheckStackRoundTrip(model);
  (void)DumpLayers(model);
  return 0;
}
