/*
 * Splits a session line into words and then lets commands take their flags and options out of the
 * list. SplitArguments reports a malformed line through its error text, and TakeFlag and
 * TakeOption shrink the caller's list, so what remains are the plain arguments. Quoting is
 * resolved in the split, so a quoted "--discard" looks the same as a bare one afterwards.
 */
#include "host/session/arguments.h"

#include <algorithm>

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
        // A backslash escapes only a quote or another backslash; before anything else it is kept,
        // so "C:\maps" comes through unchanged.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          argument += line[i++];
          continue;
        }
        argument += c;
      }
      if (!closed) {
        // Columns count from 1, while `open` is an index from 0.
        out.error = "unclosed quote at column " + std::to_string(open + 1);
        return out;
      }
      if (i < line.size() && !Blank(line[i])) {
        // Here i is one past the closing quote, which is also that quote's column counted from 1:
        // in "a"b the quote is at index 2 and the message says column 3.
        out.error = "blank expected after the quote at column " + std::to_string(i);
        return out;
      }
    } else {
      while (i < line.size() && !Blank(line[i])) argument += line[i++];
    }
    // Also reached for a quoted empty text, so "" yields an empty argument and does not vanish.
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

std::optional<std::vector<std::string>> TakeOption(std::vector<std::string>& arguments,
                                                   const std::string& option, std::size_t count,
                                                   std::string& error) {
  const auto at = std::find(arguments.begin(), arguments.end(), option);
  if (at == arguments.end()) return std::nullopt;
  // The distance to the end includes the option itself, so an option with 2 values needs at least
  // 3 words from here on.
  if (static_cast<std::size_t>(arguments.end() - at) <= count) {
    error = option + " takes " + std::to_string(count) + (count == 1 ? " value" : " values");
    return std::nullopt;
  }
  // Copied out before the erase, which invalidates `at`.
  std::vector<std::string> values(at + 1, at + 1 + static_cast<std::ptrdiff_t>(count));
  arguments.erase(at, at + 1 + static_cast<std::ptrdiff_t>(count));
  // A repeated option still returns its first values, so callers have to check `error` as well as
  // the result.
  if (std::find(arguments.begin(), arguments.end(), option) != arguments.end())
    error = option + " is given twice";
  return values;
}

}  // namespace qevhost
