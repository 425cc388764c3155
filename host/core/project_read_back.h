// A project file's parts built into a layer stack and a grid, every part
// checked, before anything of the open project changes; and the check that
// `save` makes on its own file before it replaces the old one.
#pragma once

#include <optional>
#include <string>

#include "host/core/project_file.h"
#include "host/geometry/grid.h"
#include "host/model/layer_model.h"
#include "platform/system/result.h"

namespace qevhost {

struct BuiltProject {
  LayerModel layers;
  Grid grid;
};

// Refused, with the reason ("damaged objects: line 4: ..."), when a part
// does not read or its layers refuse what it holds.
qev::Result<BuiltProject> BuildProject(const ProjectFile& file);

// Empty when `text`, written from `file`, opens as exactly that project
// again; else which part would come back different, and how.
std::string ReadBackDifference(const ProjectFile& file, const std::string& text);

// Why the extension's text cannot be handed to the project type (a NUL
// would cut it short); empty when it can.
std::string NulRefusal(const std::string& text);

}  // namespace qevhost
