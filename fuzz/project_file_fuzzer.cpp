// The host's project-file reader on any text. What it accepts writes back
// to a text that reads as the same file.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/core/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(qevfuzz::AsText(data, size));
  std::string reason;
  const auto file = qevhost::ReadProjectFile(text, reason);
  if (!file) {
    qevfuzz::Check(!reason.empty(), "a project file refused without a reason");
    return 0;
  }
  // Angles are written to 15 digits, so the first write is the fixed point.
  const std::string written = qevhost::WriteProjectFile(*file);
  std::string rereadReason;
  const auto reread = qevhost::ReadProjectFile(written, rereadReason);
  qevfuzz::Check(reread.has_value(), "a written project file is refused: " + rereadReason);
  qevfuzz::Check(reread->type == file->type && reread->columns == file->columns &&
                     reread->rows == file->rows && reread->extension == file->extension &&
                     reread->layers == file->layers && reread->contents == file->contents,
                 "a written project file reads back different");
  qevfuzz::Check(qevhost::WriteProjectFile(*reread) == written,
                 "a project file written twice differs");
  return 0;
}
