/*
 * Puts text between quotes for messages, lists and shell commands, each function differing in what
 * it escapes. The plain forms escape nothing, so their output cannot be read back without doubt.
 */
#include "platform/system/quoting.h"

namespace qev {
namespace {

constexpr std::string_view kCut = "...";

// The first `limit` bytes of `text`, and whether anything was left out.
std::string_view Shown(std::string_view text, std::size_t limit, bool& cut) {
  // A text of exactly `limit` bytes is shown whole, without the dots.
  cut = text.size() > limit;
  return cut ? text.substr(0, limit) : text;
}

}  // namespace

std::string QuotedPlain(std::string_view text) {
  std::string out = "\"";
  out += text;
  return out += '"';
}

std::string QuotedPlainCut(std::string_view text, std::size_t limit) {
  bool cut = false;
  std::string out = "\"";
  out += Shown(text, limit, cut);
  if (cut) out += kCut;
  return out += '"';
}

std::string QuotedPlainList(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) {
    // A quoted text has at least its two quotes, so `out` is empty only before the first, even
    // when the texts are empty.
    if (!out.empty()) out += ", ";
    out += QuotedPlain(text);
  }
  return out;
}

std::string QuotedBackslashEscaped(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out += '"';
}

// The limit counts bytes before escaping, so no escape is split: a, line feed, b, c with limit 3
// gives "a\nb...".
std::string QuotedEscapingLineFeedsAndTabs(std::string_view text, std::size_t limit) {
  bool cut = false;
  std::string out = "\"";
  for (const char c : Shown(text, limit, cut)) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  if (cut) out += kCut;
  return out += '"';
}

// Nothing can be escaped inside single quotes, so each one closes the string, adds \' and reopens
// it: it's becomes 'it'\''s'.
std::string QuotedForSh(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out += '\'';
}

}  // namespace qev
