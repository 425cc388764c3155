// The host's project file: the project type, the grid, the extension's own
// text, the layer stack as description text and what data and maps layers
// hold. Sections carry their byte length, so any text goes in unchanged:
//
//   qevhost project 1
//   type <project type>
//   columns <N> <p0> ... <pN>        grid boundary positions ("columns 0" when none)
//   rows <N> <p0> ... <pN>
//   angle <degrees> | angle none     (degrees as given, to 15 digits)
//   extension <bytes>\n<text>\n
//   layers <bytes>\n<text>\n
//   contents <bytes>\n<text>\n
//   objects <bytes>\n<text>\n        (files written before objects existed lack it)
//   crs <bytes>\n<text>\n            the coordinate reference, only when one is set
//   units <bytes>\n<text>\n          the charts' length unit, only when one is set
//   end
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.h"

namespace qevhost {

struct ProjectFile {
  std::string type;
  std::vector<double> columns;  // boundary positions; empty without a grid
  std::vector<double> rows;
  std::optional<double> angleDegrees;
  std::string extension;   // what the project type's save callback returned
  std::string layers;      // description text of the whole stack
  std::string contents;    // data and maps layers (host/model/layer_contents.h)
  std::string objects;     // information and domain layers (host/model/object_text.h)
  std::string crs;         // the coordinate reference as given; empty for none
  std::string lengthUnit;  // `units length`; empty for the model's own
  bool operator==(const ProjectFile&) const = default;
};

std::string WriteProjectFile(const ProjectFile& file);
// Refused, with the reason, for a text that is not a whole project file.
qev::Result<ProjectFile> ReadProjectFile(const std::string& text);

// A project file, grid, layers, site objects and all, is never larger than
// this; `open` refuses a larger one before reading it.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t{1} << 30;

// The whole file, or the reason there is none. A file that does not begin
// with `header`, or that is larger than `limit`, is refused before the rest
// is read.
qev::Result<std::string> LoadFile(const std::string& path, std::size_t limit,
                                  std::string_view header = {});
// A project file: its header and size are checked first.
qev::Result<std::string> LoadProjectFile(const std::string& path);

}  // namespace qevhost
