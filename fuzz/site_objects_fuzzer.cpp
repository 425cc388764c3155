// Site objects as they come in: a GeoJSON import, a CSV import and object
// command lines (the input split at NUL), onto the layers of a project with
// wells. Whatever the layers take must save and open again exactly, values
// and labels included, and whatever they refuse must say why.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/core/project_read_back.h"
#include "host/model/description_writer.h"
#include "host/model/layer_contents.h"
#include "host/model/layer_texts_fixture.h"
#include "host/model/object_arguments.h"
#include "host/model/object_text.h"
#include "host/model/site_import.h"
#include "host/model/text_lines.h"
#include "host/session/arguments.h"

namespace {

using qevhost::HostLayer;
using qevhost::LayerModel;

// Gives a layer only when its kind can hold objects, Information or Domain. Names from the input
// may match no layer or one of another kind, so Command tests for null; Import and the entry point
// ask for a name the fixed project text must supply.
const HostLayer* ObjectLayer(const LayerModel& model, const std::string& name) {
  const HostLayer* layer = model.Layer(model.LayerHandle(name));
  if (layer == nullptr) return nullptr;
  const bool holds = layer->kind() == qevhost::LayerKind::Information ||
                     layer->kind() == qevhost::LayerKind::Domain;
  return holds ? layer : nullptr;
}

// An import that failed to read is dropped here. One that did read goes to the layer in a single
// call, and the layer may refuse it as long as the refusal carries a reason.
void Import(LayerModel& model, const qevhost::ImportedObjects& imported) {
  if (!imported.ok()) return;
  const HostLayer* wells = ObjectLayer(model, "Wells Unit2");
  const qevhost::Outcome added = model.AddObjects(wells->handle(), imported.objects);
  qevfuzz::Check(added.ok() || !added.error.empty(), "an import refused without a reason");
}

// "LAYER point X Y PARAM=VALUE ..." as `object` takes it, or
// "value LAYER N PARAM VALUE" as `object-value` does.
void Command(LayerModel& model, std::string_view line) {
  const qevhost::SplitLine split = qevhost::SplitArguments(line);
  if (!split.error.empty() || split.value.size() < 2) return;
  const std::vector<std::string>& words = split.value;
  // Only a line of exactly five words is a value command. With any other count the word "value"
  // falls through and is looked up as a layer name.
  if (words[0] == "value" && words.size() == 5) {
    const HostLayer* layer = ObjectLayer(model, words[1]);
    const auto number = qevhost::FiniteNumber(words[2]);
    // The range is tested while the number is still a double, because converting one that size_t
    // cannot hold is undefined. The cast drops the fraction, so 2.7 addresses object 2 and 0.5 is
    // turned away.
    if (layer == nullptr || !number || *number < 1 || *number > 1e6) return;
    (void)model.SetObjectValue(layer->handle(), static_cast<std::size_t>(*number),
                               layer->ParameterHandle(words[3]),
                               qevhost::NormalisedValue(words[4]));
    return;
  }
  const HostLayer* layer = ObjectLayer(model, words[0]);
  if (layer == nullptr) return;
  qev::Result<qevhost::SiteObject> read = qevhost::ObjectFromArguments(
      *layer, std::vector<std::string>(words.begin() + 1, words.end()));
  if (!read.ok()) return;
  const qevhost::Outcome added = model.AddObjects(layer->handle(), {std::move(read.value)});
  qevfuzz::Check(added.ok() || !added.error.empty(), "an object refused without a reason");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string kLayers =
      qevhost::testing::kNewProjectText + qevhost::testing::kUnit2WellAndRiverLayers;
  const auto pieces = qevfuzz::SplitAtNul(qevfuzz::AsText(data, size), 3);
  LayerModel model;
  qevfuzz::Check(model.CreateLayers(kLayers, 0).ok(), "the project's layers are refused");
  // The reference is used again after the first import has added objects, so adding them must not
  // move the layer.
  const HostLayer& wells = *ObjectLayer(model, "Wells Unit2");
  // Imports run before the command lines, so a value command can address objects that an import
  // put on the layer.
  Import(model, qevhost::ImportGeoJson(wells, pieces[0]));
  Import(model, qevhost::ImportCsv(wells, pieces[1]));
  for (const qevhost::TextLine& line : qevhost::SplitLines(pieces[2])) Command(model, line.text);

  qevhost::ProjectFile file;
  file.type = "AQUINOX";
  file.layers = qevhost::WriteStackText(model);
  file.contents = qevhost::WriteContents(model);
  file.objects = qevhost::WriteObjects(model);
  const std::string text = qevhost::WriteProjectFile(file);
  const std::string difference = qevhost::ReadBackDifference(file, text);
  qevfuzz::Check(difference.empty(),
                 "a project does not read back: " + difference + "\n" + file.objects);
  const auto built = qevhost::BuildProject(qevhost::ReadProjectFile(text).value);
  // Objects are compared in memory as well as through the text. A value the writer dropped would
  // be missing from the file and from its read back alike, so the texts would agree, while the
  // model still holds it. Layers are paired by position.
  for (std::size_t i = 0; i < model.LayerCount(); ++i)
    qevfuzz::Check(built.value.layers.LayerAt(i).objects() == model.LayerAt(i).objects(),
                   "objects come back different:\n" + file.objects);
  return 0;
}
