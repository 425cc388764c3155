#include "host/session/arguments.h"

#include "host/core/input_line.h"

namespace qevhost {
namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

SplitLine SplitArguments(std::string_view line) {
  SplitLine out;
  if (out.error = NulByteRefusal(line); !out.error.empty()) return out;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && Blank(line[i])) ++i;
    if (i == line.size()) break;
    std::string argument;
    if (line[i] == '"') {
      const std::size_t open = i++;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          argument += line[i++];
          continue;
        }
        argument += c;
      }
      if (!closed) {
        out.error = "unclosed quote at column " + std::to_string(open + 1);
        return out;
      }
      if (i < line.size() && !Blank(line[i])) {
        out.error = "blank expected after the quote at column " + std::to_string(i);
        return out;
      }
    } else {
      while (i < line.size() && !Blank(line[i])) argument += line[i++];
    }
    out.arguments.push_back(std::move(argument));
  }
  return out;
}

bool IsSkippedLine(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && Blank(line[i])) ++i;
  return i == line.size() || line[i] == '#';
}

bool TakeFlag(std::vector<std::string>& arguments, const std::string& flag) {
  const auto before = arguments.size();
  std::erase(arguments, flag);
  return arguments.size() != before;
}

}  // namespace qevhost
