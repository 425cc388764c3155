// The host's project-file reader on any text. What it accepts writes back
// to a text that reads as the same file; its objects section, read and put
// into the layers the file describes, writes back to objects that read the same.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/core/project_file.h"
#include "host/model/layer_model.h"
#include "host/model/object_text.h"

namespace {

void CheckObjects(const qevhost::ProjectFile& file) {
  const auto objects = qevhost::ReadObjects(file.objects);
  if (!objects.ok()) {
    (void)objects.error->Describe();
    return;
  }
  qevhost::LayerModel model;
  if (file.layers.empty() || !model.CreateLayers(file.layers, 0).ok()) return;
  if (!qevhost::RestoreObjects(model, objects.value).empty()) return;
  const std::string written = qevhost::WriteObjects(model);
  const auto reread = qevhost::ReadObjects(written);
  qevfuzz::Check(reread.ok(), "written objects do not read:\n" + written);
  qevhost::LayerModel again;
  qevfuzz::Check(again.CreateLayers(file.layers, 0).ok(), "the layers read once but not twice");
  qevfuzz::Check(qevhost::RestoreObjects(again, reread.value).empty(),
                 "written objects are refused:\n" + written);
  qevfuzz::Check(qevhost::WriteObjects(again) == written,
                 "objects read back different:\n" + written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(qevfuzz::AsText(data, size));
  const qev::Result<qevhost::ProjectFile> read = qevhost::ReadProjectFile(text);
  if (!read.ok()) return 0;  // refused, with its reason
  const qevhost::ProjectFile& file = read.value;
  // Angles are written to 15 digits, so the first write is the fixed point.
  const std::string written = qevhost::WriteProjectFile(file);
  const qev::Result<qevhost::ProjectFile> rereadResult = qevhost::ReadProjectFile(written);
  qevfuzz::Check(rereadResult.ok(), "a written project file is refused: " + rereadResult.error);
  const qevhost::ProjectFile& reread = rereadResult.value;
  qevfuzz::Check(reread.type == file.type && reread.columns == file.columns &&
                     reread.rows == file.rows && reread.extension == file.extension &&
                     reread.layers == file.layers && reread.contents == file.contents &&
                     reread.objects == file.objects,
                 "a written project file reads back different");
  qevfuzz::Check(qevhost::WriteProjectFile(reread) == written,
                 "a project file written twice differs");
  CheckObjects(file);
  return 0;
}
