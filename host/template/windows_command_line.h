// The one command-line text Windows hands a new process, built so that the
// C runtime's splitting gives the program exactly the arguments listed.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

// `argument` as the runtime reads it back: bare when it holds no blank, tab
// or quote; else in quotes, with each quote and the backslashes before a
// quote or the closing quote doubled up.
std::string QuoteWindowsArgument(const std::string& argument);

// The program and its arguments, each quoted, separated by one blank.
std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments);

}  // namespace qevhost
