// The one call that differs by system when a GIS tool runs: the program
// started with its arguments as a list, input the null device, standard
// output and error into the named files. A `_posix` and a `_win32` file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/result.h"

namespace qevhost {

// Its exit status, or the reason it cannot be started.
using ToolExit = qev::Result<int>;

ToolExit RunToFiles(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& output, const std::filesystem::path& errors);

}  // namespace qevhost
