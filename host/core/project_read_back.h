// A project file's parts built into a layer stack and a grid, every part
// checked, before anything of the open project changes; and the check that
// `save` makes on its own file before it replaces the old one.
#pragma once

#include <optional>
#include <string>

#include "host/core/project_file.h"
#include "host/expr/grid.h"
#include "host/model/layer_model.h"

namespace qevhost {

struct BuiltProject {
  LayerModel layers;
  Grid grid;
};

// Nullopt, with the reason ("damaged objects: line 4: ..."), when a part
// does not read or its layers refuse what it holds.
std::optional<BuiltProject> BuildProject(const ProjectFile& file, std::string& reason);

// Empty when `text`, written from `file`, opens as exactly that project
// again; else which part would come back different, and how.
std::string ReadBackDifference(const ProjectFile& file, const std::string& text);

// Why the extension's text cannot be handed to the project type (a NUL
// would cut it short); empty when it can.
std::string NulRefusal(const std::string& text);

}  // namespace qevhost
