// The project's life in the host: new, open, save, close, each through the
// project type's callbacks. Every action returns an empty text on success,
// else what went wrong; a failed action changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/result.h"

namespace qevhost {

class HostState;

// Runs the type's new-project callback, closes the open project, if any, and creates the layers it
// describes; `created` gets their names in stack order.
std::string NewProject(HostState& host, const std::string& type,
                       std::vector<std::string>* created = nullptr);
// Runs the close callback and empties the layers and the grid.
std::string CloseProject(HostState& host);
// The extension's text as its save callback gives it.
qev::Result<std::string> ExtensionText(HostState& host);
// The whole project as its file holds it (see project_file.h).
qev::Result<std::string> ProjectState(HostState& host);
// Writes the whole project (see project_file.h), keeping the old file on
// failure; a read-only file is replaced only when `force`.
std::string SaveProject(HostState& host, const std::string& path, bool force = false);
// The extension's text and the layer stack: what an edit may change.
std::string ProjectSnapshot(HostState& host);
// Reads a project file whole and checks it before anything changes; then
// closes the open project, if any, and opens this one.
std::string OpenProject(HostState& host, const std::string& path);
// The same for a project file's text (what ProjectState gave); `path` names
// it in the errors.
std::string RestoreProjectState(HostState& host, const std::string& text, const std::string& path);
// Opens a project of `type` from a stored extension text alone, with no
// layers: how a record saved elsewhere comes in.
std::string OpenExtensionText(HostState& host, const std::string& type, const std::string& text);

}  // namespace qevhost
