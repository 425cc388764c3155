/*
 * Builds a Windows command line by passing the program and its arguments through the same quoting
 * and joining them with single blanks.
 */
#include "host/template/windows_command_line.h"

namespace qevhost {

std::string QuoteWindowsArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
    return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only where a quote follows them.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // Backslashes at the end are doubled so that the closing quote still ends the argument: one
  // trailing backslash becomes two.
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  return quoted;
}

std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments) {
  std::string line = QuoteWindowsArgument(program);
  for (const std::string& argument : arguments) line += ' ' + QuoteWindowsArgument(argument);
  return line;
}

}  // namespace qevhost
