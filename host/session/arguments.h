// Splits a session line into arguments: separated by blanks (and tabs); a
// double-quoted argument may hold blanks, \" and \\.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

struct SplitLine {
  std::vector<std::string> arguments;
  std::string error;  // non-empty: the line could not be split
};

SplitLine SplitArguments(std::string_view line);

// True for lines the session skips: blank ones and "#" comments.
bool IsSkippedLine(std::string_view line);

// Removes every `flag` (such as "--discard") from `arguments`; true if there was one.
bool TakeFlag(std::vector<std::string>& arguments, const std::string& flag);

// Removes `option` and the `count` words after it; those words, or nullopt
// when the option is absent. `error` is set when it stands too near the end
// or is given twice.
std::optional<std::vector<std::string>> TakeOption(std::vector<std::string>& arguments,
                                                   const std::string& option, std::size_t count,
                                                   std::string& error);

}  // namespace qevhost
