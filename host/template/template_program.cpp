/*
 * Turns template text into a flat list of directives in one pass, line by line, and links the
 * blocks as it goes. An accepted line is appended to the list and its index handed to the matcher,
 * which keeps a stack of open blocks and writes partner indices into the same list, so that
 * running the template later needs no search for the end of a block. The first error stops the
 * reading; a block left open is looked for only once all lines are in.
 */
#include "host/template/template_program.h"

#include <iterator>

#include "host/template/template_messages.h"
#include "host/template/template_text.h"

namespace qevhost {
namespace {

namespace msg = template_messages;

struct Keyword {
  std::string_view text;
  DirectiveKind kind;
  bool standsAlone;  // the whole line, nothing after it
};

// "End loop" and "End if" are whole lines; the rest take an argument.
constexpr Keyword kKeywords[] = {
    {"Alert:", DirectiveKind::Alert, false},     {"File:", DirectiveKind::File, false},
    {"Text:", DirectiveKind::Text, false},       {"Line:", DirectiveKind::Line, false},
    {"Grid:", DirectiveKind::Grid, false},       {"Subgrid:", DirectiveKind::Subgrid, false},
    {"Cells:", DirectiveKind::Cells, false},     {"Count:", DirectiveKind::Count, false},
    {"Uniform:", DirectiveKind::Uniform, false}, {"Fields:", DirectiveKind::Fields, false},
    {"Reals:", DirectiveKind::Reals, false},     {"Set:", DirectiveKind::Set, false},
    {"Loop:", DirectiveKind::Loop, false},       {"End loop", DirectiveKind::EndLoop, true},
    {"If:", DirectiveKind::If, false},           {"Else:", DirectiveKind::Else, true},
    {"End if", DirectiveKind::EndIf, true},      {"Run:", DirectiveKind::Run, false},
};

// Case counts, and the keyword must start the line. No keyword is a prefix of another, so the
// order of the table does not matter; a new one that broke this would be decided by its place.
const Keyword* FindKeyword(std::string_view line) {
  for (const Keyword& keyword : kKeywords)
    if (line.substr(0, keyword.text.size()) == keyword.text) return &keyword;
  return nullptr;
}

// Text: keeps its rest as it stands, but for the one blank after the colon.
std::string_view ArgumentOf(const Keyword& keyword, std::string_view line) {
  std::string_view rest = line.substr(keyword.text.size());
  if (keyword.kind != DirectiveKind::Text) return TrimBlanks(rest);
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return rest;
}

// The stack holds indices, not pointers, since the directive list grows between calls and may move
// its elements.
class BlockMatcher {
 public:
  explicit BlockMatcher(std::vector<Directive>& directives) : directives_(directives) {}

  // The error of the directive just added, if its block does not match.
  std::optional<std::string> Add(std::size_t index) {
    const Directive& d = directives_[index];
    switch (d.kind) {
      case DirectiveKind::Loop:
      case DirectiveKind::If:
        open_.push_back(index);
        return std::nullopt;
      case DirectiveKind::Else: {
        if (open_.empty()) return msg::Unopened("Else:", "an If:");
        Directive& opener = directives_[open_.back()];
        if (opener.kind != DirectiveKind::If)
          return msg::ClosesOther("Else:", "Loop:", opener.line);
        // 0 can stand for "no Else: yet": an Else: at index 0 has no open block and was refused
        // above.
        if (opener.partner != 0) return msg::SecondElse(opener.line);
        // The If: stays on the stack, as its End if has still to come.
        opener.partner = index;
        return std::nullopt;
      }
      case DirectiveKind::EndLoop:
        return Close(index, DirectiveKind::Loop, "End loop", "a Loop:");
      case DirectiveKind::EndIf:
        return Close(index, DirectiveKind::If, "End if", "an If:");
      default:
        return std::nullopt;
    }
  }

  // The innermost block left open at the end, if any.
  std::optional<TemplateError> Unclosed() const {
    if (open_.empty()) return std::nullopt;
    const Directive& opener = directives_[open_.back()];
    const bool loop = opener.kind == DirectiveKind::Loop;
    return TemplateError{
        opener.line, loop ? msg::NotClosed("Loop:", "End loop") : msg::NotClosed("If:", "End if")};
  }

 private:
  // Fills in the partners of the block that ends here. With If:, Else: and End if at 1, 3 and 6,
  // the If: already points to 3 and only the Else: is given 6; without an Else: the If: itself
  // gets the index of End if.
  std::optional<std::string> Close(std::size_t index, DirectiveKind openerKind,
                                   std::string_view closer, std::string_view opener) {
    if (open_.empty()) return msg::Unopened(closer, opener);
    const std::size_t openIndex = open_.back();
    Directive& open = directives_[openIndex];
    // Only two kinds of block exist, so a mismatch means the other kind is open.
    if (open.kind != openerKind)
      return msg::ClosesOther(closer,
                              openerKind == DirectiveKind::Loop ? "If:" : "Loop:", open.line);
    open_.pop_back();
    if (openerKind == DirectiveKind::Loop) {
      open.partner = index;
      directives_[index].partner = openIndex;
    } else if (open.partner != 0) {
      directives_[open.partner].partner = index;  // Else: jumps past End if
    } else {
      open.partner = index;
    }
    return std::nullopt;
  }

  std::vector<Directive>& directives_;
  std::vector<std::size_t> open_;
};

}  // namespace

std::string TemplateError::Describe() const {
  if (line <= 0) return message;
  return "line " + std::to_string(line) + ": " + message;
}

TemplateProgram ReadTemplate(std::string_view text) {
  TemplateProgram program;
  BlockMatcher matcher(program.directives);
  int32_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // On a last line without a line end, find gives npos, which the min turns into the end of the
    // text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines and comments are skipped, so that errors name the line's place in
    // the whole text.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only leading blanks go: Text: keeps trailing ones.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (TrimBlanks(line).empty() || line.front() == '#') continue;

    const Keyword* keyword = FindKeyword(line);
    if (keyword == nullptr) {
      program.error = TemplateError{lineNumber, msg::UnknownDirective(TrimBlanks(line))};
      return program;
    }
    const std::string_view argument = ArgumentOf(*keyword, line);
    // The argument is already trimmed, so blanks after "End if" pass while "End if 2" is refused.
    if (keyword->standsAlone && !argument.empty()) {
      program.error = TemplateError{lineNumber, msg::TakesNothing(keyword->text)};
      return program;
    }
    program.directives.push_back({keyword->kind, lineNumber, argument, 0});
    if (auto error = matcher.Add(program.directives.size() - 1)) {
      program.error = TemplateError{lineNumber, std::move(*error)};
      return program;
    }
  }
  program.error = matcher.Unclosed();
  return program;
}

}  // namespace qevhost
