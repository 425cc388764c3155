/*
 * Builds a layer stack and a grid from a ProjectFile apart from the host's state, and uses the
 * same building to check a text about to be saved. ReadBackDifference reads the text, builds from
 * it, writes the built parts out again and compares them with the file's own, so a loss in either
 * direction shows up as a difference.
 */
#include "host/core/project_read_back.h"

#include <cmath>

#include "host/model/description_writer.h"
#include "host/model/layer_contents.h"
#include "host/model/object_text.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

std::string AngleText(std::optional<double> degrees) {
  // The absent angle gets a text of its own, so it never compares equal to an angle of 0.
  if (!degrees) return "none";
  return qev::RealText(*degrees, 15);
}

}  // namespace

std::string NulRefusal(const std::string& text) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string::npos) return {};
  // Counted from one: in "a", NUL, "b" the find gives 1 and the message says byte 2.
  return "the extension text holds a NUL byte (at byte " + std::to_string(nul + 1) +
         "); it would be cut there, so it is refused";
}

qev::Result<BuiltProject> BuildProject(const ProjectFile& f) {
  qev::Result<BuiltProject> out;
  BuiltProject& built = out.value;
  // The layers come first because the contents and objects are restored into them.
  if (!f.layers.empty()) {
    const Outcome made = built.layers.CreateLayers(f.layers, 0);
    if (!made.ok()) return qev::Refused("damaged layers: " + made.error);
  }
  const auto contents = ReadContents(f.contents);
  if (!contents.ok()) return qev::Refused("damaged contents: " + contents.error->Describe());
  if (std::string failed = RestoreContents(built.layers, contents.value); !failed.empty())
    return qev::Refused("damaged contents: " + failed);
  const auto objects = ReadObjects(f.objects);
  if (!objects.ok()) return qev::Refused("damaged objects: " + objects.error->Describe());
  if (std::string failed = RestoreObjects(built.layers, objects.value); !failed.empty())
    return qev::Refused("damaged objects: " + failed);
  // Each step runs only while the earlier ones succeeded, so the first refusal is the one
  // reported. An empty list leaves that axis of the new grid as it was made.
  qev::Status grid;
  if (!f.columns.empty()) grid = built.grid.SetColumnPositions(f.columns);
  if (grid.ok() && !f.rows.empty()) grid = built.grid.SetRowPositions(f.rows);
  if (grid.ok() && f.angleDegrees) grid = built.grid.SetAngleDegrees(f.angleDegrees);
  if (!grid.ok()) return qev::Refused("damaged grid: " + grid.error);
  return out;
}

std::string ReadBackDifference(const ProjectFile& f, const std::string& text) {
  const qev::Result<ProjectFile> reread = ReadProjectFile(text);
  if (!reread.ok()) return "it would not open: " + reread.error;
  if (std::string cut = NulRefusal(reread.value.extension); !cut.empty()) return cut;
  if (reread.value.type != f.type || reread.value.extension != f.extension)
    return "its project text differs";
  const qev::Result<BuiltProject> rebuilt = BuildProject(reread.value);
  if (!rebuilt.ok()) return "it would not open: " + rebuilt.error;
  const BuiltProject* built = &rebuilt.value;
  // The angle is kept to the 15 digits the file gives it.
  const std::optional<double> angle = built->grid.angle();
  // Positions must match exactly. The angle has gone from degrees to radians and back, which can
  // shift its last bits, so it is compared as text: 30 and 29.999999999999996 both give 30 at 15
  // digits.
  if (built->grid.columnPositions() != f.columns || built->grid.rowPositions() != f.rows ||
      AngleText(angle ? std::optional<double>(*angle * 180.0 / M_PI) : std::nullopt) !=
          AngleText(f.angleDegrees))
    return "its grid would come back different";
  // A byte for byte comparison: even a change of form alone, with the same meaning, stops the
  // save.
  if (WriteStackText(built->layers) != f.layers) return "its layers would come back different";
  if (WriteContents(built->layers) != f.contents)
    return "its data and maps layers would come back different";
  if (WriteObjects(built->layers) != f.objects) return "its objects would come back different";
  if (reread.value.crs != f.crs || reread.value.lengthUnit != f.lengthUnit)
    return "its coordinate reference or length unit would come back different";
  return {};
}

}  // namespace qevhost
