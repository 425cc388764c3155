// The saved contents reader on any text. What it accepts writes back to a
// text that reads as the same contents, and restoring it into a model either
// works or says why.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/model/layer_contents.h"
#include "host/model/layer_model.h"
#include "host/model/layer_texts_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = qevfuzz::AsText(data, size);
  const auto read = qevhost::ReadContents(text);
  if (!read.ok()) {
    (void)read.error->Describe();
    return 0;
  }
  // Lines lose one carriage return before their line feed, so a chart line
  // that still ends in one after that cannot come back whole (names that
  // hold one are refused as damaged).
  if (text.find("\r\r") == std::string_view::npos) {
    const std::string written = qevhost::WriteContents(read.value);
    const auto reread = qevhost::ReadContents(written);
    qevfuzz::Check(reread.ok(), "written contents do not read:\n" + written);
    qevfuzz::Check(qevhost::WriteContents(reread.value) == written,
                   "written contents read back different:\n" + written);
  }

  qevhost::LayerModel model;
  // A new project with the post-processors' data and charts layers.
  static const std::string layers = qevhost::testing::kNewProjectText +
                                    qevhost::testing::kTraxoDataLayer +
                                    qevhost::testing::kTraxoChartsLayer;
  qevfuzz::Check(model.CreateLayers(layers, 0).ok(), "the fuzz target's layers are refused");
  (void)qevhost::RestoreContents(model, read.value);
  (void)qevhost::WriteContents(model);
  return 0;
}
