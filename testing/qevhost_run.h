// Runs the built qevhost program on a script, as a user would, and collects
// what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace qev::testing {

struct HostRun {
  std::string output;  // standard output and error together
  int status = -1;     // the exit status; -1 when it did not exit
};

// A plug-in folder in `folder` holding copies of the named built plug-ins.
std::filesystem::path PluginFolder(const TemporaryFolder& folder,
                                   const std::vector<std::string>& plugins);

// qevhost with `arguments` (quoted as the shell needs), run in `workingFolder`
// when one is given.
HostRun RunQevhost(const std::string& arguments, const std::filesystem::path& workingFolder = {});

// Runs qevhost on `script` as a file beside the plug-in folder, or, with
// `atPrompt`, typed at its prompt (standard input).
HostRun RunHost(const std::filesystem::path& plugins, const std::string& script,
                const std::string& extraOptions = "", bool atPrompt = false);

// The first of `lines` that `output` does not hold after the ones before it
// (each found past the last); empty when it holds them all in order.
std::string MissingInOrder(const std::string& output, const std::vector<std::string>& lines);

}  // namespace qev::testing
