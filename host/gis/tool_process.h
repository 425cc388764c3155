// The one call that differs by system when a GIS tool runs: the program
// started with its arguments as a list, input the null device, standard
// output and error into the named files. A `_posix` and a `_win32` file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qevhost {

// False and a reason when it cannot be started; else its exit status.
bool RunToFiles(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& output, const std::filesystem::path& errors,
                int& exitStatus, std::string& reason);

}  // namespace qevhost
