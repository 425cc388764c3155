// Test helpers: a small well-formedness check of XML tags and attributes, and
// counts of what an SVG holds.
#pragma once

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost::testing {

// Empty when the document's tags nest and close, attributes are quoted and
// every "&" starts an entity; else what is wrong and where.
inline std::string XmlProblem(std::string_view xml) {
  std::vector<std::string> open;
  std::size_t at = 0;
  const auto fail = [&](const std::string& what) {
    // `at` is captured by reference, so a message gives the position reached when the check fails,
    // mostly the start of the offending tag or character.
    return what + " at byte " + std::to_string(at);
  };
  while (at < xml.size()) {
    const char c = xml[at];
    if (c == '&') {
      const std::size_t end = xml.find(';', at);
      // The semicolon must follow within ten bytes, so a stray "&" isn't paired with one far along
      // the text; "&amp;" has it at distance 4.
      if (end == std::string_view::npos || end - at > 10) return fail("bare &");
      at = end + 1;
      continue;
    }
    if (c == '>') return fail("bare >");
    if (c != '<') {
      ++at;
      continue;
    }
    if (xml.substr(at, 2) == "<?") {
      const std::size_t end = xml.find("?>", at);
      if (end == std::string_view::npos) return fail("open declaration");
      at = end + 2;
      continue;
    }
    const bool closing = xml.substr(at, 2) == "</";
    std::size_t i = at + (closing ? 2 : 1);
    const std::size_t nameStart = i;
    // Letters, digits, "-" and ":" make a name. "<!--" therefore yields an empty one and is
    // reported as a tag without name.
    while (i < xml.size() &&
           (std::isalnum(static_cast<unsigned char>(xml[i])) || xml[i] == '-' || xml[i] == ':'))
      ++i;
    const std::string name(xml.substr(nameStart, i - nameStart));
    if (name.empty()) return fail("tag without name");
    bool selfClosing = false;
    for (;;) {
      while (i < xml.size() && xml[i] == ' ') ++i;
      if (i >= xml.size()) return fail("open tag " + name);
      if (xml[i] == '>') break;
      if (xml.substr(i, 2) == "/>") {
        selfClosing = true;
        // Moves from "/" to ">", so both ways out of the loop leave `i` on the ">" and `at = i +
        // 1` lands just past the tag.
        ++i;
        break;
      }
      if (closing) return fail("attributes in closing tag " + name);
      const std::size_t eq = xml.find('=', i);
      if (eq == std::string_view::npos || eq + 1 >= xml.size() || xml[eq + 1] != '"')
        return fail("unquoted attribute in " + name);
      // Jumping from quote to quote keeps a ">" or "/>" inside a value from ending the tag.
      const std::size_t end = xml.find('"', eq + 2);
      if (end == std::string_view::npos) return fail("open attribute in " + name);
      const std::string_view value = xml.substr(eq + 2, end - eq - 2);
      if (value.find('<') != std::string_view::npos) return fail("< in attribute of " + name);
      i = end + 1;
    }
    at = i + 1;
    if (closing) {
      // A closing tag must match the innermost open one: in "<g><text></g>" the top is "text", so
      // "</g>" fails. `at` has already moved on, so this message gives the byte after the tag.
      if (open.empty() || open.back() != name) return fail("</" + name + "> closes nothing");
      open.pop_back();
    } else if (!selfClosing) {
      open.push_back(name);
    }
  }
  // Names the innermost element still open, without a position.
  if (!open.empty()) return "unclosed <" + open.back() + ">";
  return {};
}

// Counts matches that don't overlap: "aa" occurs twice in "aaaa". `what` must not be empty,
// because the search advances by its length.
inline std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size()))
    ++count;
  return count;
}

// The text between the group that opens with `groupStart` and its end.
inline std::string_view Group(std::string_view svg, std::string_view groupStart) {
  const std::size_t start = svg.find(groupStart);
  if (start == std::string_view::npos) return {};
  // The result starts with `groupStart` itself and stops before the first "</g>", so a nested
  // group's end cuts it there. Without a "</g>" it runs to the end of the text.
  const std::size_t end = svg.find("</g>", start);
  return svg.substr(start, end - start);
}

// The texts whose box, judged from their length and font size (generously),
// reaches outside a picture of that size: "TEXT at (x, y)" each.
inline std::vector<std::string> TextsOutside(std::string_view svg, double width, double height) {
  std::vector<std::string> outside;
  const auto number = [](std::string_view tag, std::string_view name, double fallback) {
    // The leading space makes the whole name match, so "x" isn't found inside "dx". The number
    // ends at the closing quote, where strtod stops.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return fallback;
    return std::strtod(std::string(tag.substr(at + key.size())).c_str(), nullptr);
  };
  double groupFont = 11.0;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    if (svg.substr(at, 3) == "<g ") {
      // A text without a font size of its own takes this one; 11 stands in when the group gives
      // none.
      groupFont = number(svg.substr(at, svg.find('>', at) - at), "font-size", 11.0);
      continue;
    }
    if (svg.substr(at, 4) == "</g>") groupFont = 11.0;
    if (svg.substr(at, 6) != "<text ") continue;
    const std::size_t close = svg.find('>', at);
    const std::string_view tag = svg.substr(at, close - at);
    const std::size_t end = svg.find("</text>", close);
    const std::string_view content = svg.substr(close + 1, end - close - 1);
    std::size_t chars = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
      // Skips to the entity's ";", which then counts as the one character shown: "&amp;" adds 1.
      if (content[i] == '&') i = content.find(';', i);
      // UTF-8 continuation bytes have 10 as their top bits and are passed over, so a two-byte
      // letter counts once.
      if ((static_cast<unsigned char>(content[i]) & 0xC0) != 0x80) ++chars;
    }
    const double font = number(tag, "font-size", groupFont);
    // Ten characters at size 11 are taken as 68.2 pixels wide, or 77 in bold.
    const double charWidth = font * (tag.find("bold") != std::string_view::npos ? 0.7 : 0.62);
    const double length = static_cast<double>(chars) * charWidth;
    const double x = number(tag, "x", 0.0), y = number(tag, "y", 0.0);
    double from = 0.0;  // along the text from its anchor
    if (tag.find("text-anchor=\"middle\"") != std::string_view::npos) from = -length / 2;
    if (tag.find("text-anchor=\"end\"") != std::string_view::npos) from = -length;
    double degrees = 0.0;
    if (const std::size_t r = tag.find("rotate("); r != std::string_view::npos)
      degrees = std::strtod(std::string(tag.substr(r + 7)).c_str(), nullptr);
    const double turn = degrees * 3.14159265358979 / 180.0;
    const double c = std::cos(turn), s = std::sin(turn);
    bool out = false;
    for (double along : {from, from + length})
      for (double across : {-0.8 * font, 0.25 * font}) {
        // Turns each corner of the box about the anchor (x, y); the box spans 0.8 of the font size
        // above the baseline and 0.25 below. An unrotated text of length 68.2 ending at x = 10
        // starts at -58.2 and is reported.
        const double px = x + along * c - across * s, py = y + along * s + across * c;
        out = out || px < 0 || py < 0 || px > width || py > height;
      }
    if (out)
      outside.push_back(std::string(content) + " at (" + std::to_string(x) + ", " +
                        std::to_string(y) + ")");
  }
  return outside;
}

}  // namespace qevhost::testing
