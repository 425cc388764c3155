#include "host/core/project_read_back.h"

#include <cmath>
#include <cstdio>

#include "host/model/description_writer.h"
#include "host/model/layer_contents.h"
#include "host/model/object_text.h"

namespace qevhost {
namespace {

std::string AngleText(std::optional<double> degrees) {
  if (!degrees) return "none";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", *degrees);
  return buffer;
}

}  // namespace

std::string NulRefusal(const std::string& text) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string::npos) return {};
  return "the extension text holds a NUL byte (at byte " + std::to_string(nul + 1) +
         "); it would be cut there, so it is refused";
}

std::optional<BuiltProject> BuildProject(const ProjectFile& f, std::string& reason) {
  BuiltProject built;
  if (!f.layers.empty()) {
    const Outcome made = built.layers.CreateLayers(f.layers, 0);
    if (!made.ok()) return reason = "damaged layers: " + made.error, std::nullopt;
  }
  const auto contents = ReadContents(f.contents);
  if (!contents.ok())
    return reason = "damaged contents: " + contents.error->Describe(), std::nullopt;
  if (std::string failed = RestoreContents(built.layers, contents.value); !failed.empty())
    return reason = "damaged contents: " + failed, std::nullopt;
  const auto objects = ReadObjects(f.objects);
  if (!objects.ok()) return reason = "damaged objects: " + objects.error->Describe(), std::nullopt;
  if (std::string failed = RestoreObjects(built.layers, objects.value); !failed.empty())
    return reason = "damaged objects: " + failed, std::nullopt;
  if (!f.columns.empty() && !built.grid.SetColumnPositions(f.columns, &reason))
    return reason = "damaged grid: " + reason, std::nullopt;
  if (!f.rows.empty() && !built.grid.SetRowPositions(f.rows, &reason))
    return reason = "damaged grid: " + reason, std::nullopt;
  if (f.angleDegrees && !built.grid.SetAngleDegrees(f.angleDegrees, &reason))
    return reason = "damaged grid: " + reason, std::nullopt;
  return built;
}

std::string ReadBackDifference(const ProjectFile& f, const std::string& text) {
  std::string reason;
  const auto reread = ReadProjectFile(text, reason);
  if (!reread) return "it would not open: " + reason;
  if (std::string cut = NulRefusal(reread->extension); !cut.empty()) return cut;
  if (reread->type != f.type || reread->extension != f.extension) return "its project text differs";
  const auto built = BuildProject(*reread, reason);
  if (!built) return "it would not open: " + reason;
  // The angle is kept to the 15 digits the file gives it.
  const std::optional<double> angle = built->grid.angle();
  if (built->grid.columnPositions() != f.columns || built->grid.rowPositions() != f.rows ||
      AngleText(angle ? std::optional<double>(*angle * 180.0 / M_PI) : std::nullopt) !=
          AngleText(f.angleDegrees))
    return "its grid would come back different";
  if (WriteStackText(built->layers) != f.layers) return "its layers would come back different";
  if (WriteContents(built->layers) != f.contents)
    return "its data and maps layers would come back different";
  if (WriteObjects(built->layers) != f.objects) return "its objects would come back different";
  if (reread->crs != f.crs || reread->lengthUnit != f.lengthUnit)
    return "its coordinate reference or length unit would come back different";
  return {};
}

}  // namespace qevhost
