/*
 * Turns one line of user input into an action in two steps: Tokenize cuts the line into arguments,
 * then ParseActionLine finds the keyword in kForms, checks the argument count and fills in the
 * action. Either step may instead give a text saying why the line was refused. Whether an argument
 * was quoted is carried along, because it changes what the argument may mean.
 */
#include "host/ui/action_line.h"

#include <charconv>
#include <vector>

#include "host/core/input_line.h"
#include "platform/system/quoting.h"

namespace qevhost {

const char kActionSummary[] =
    "actions: tab \"CAPTION\", set NAME \"TEXT\", choose NAME \"ITEM\", choose NAME #POSITION, "
    "click NAME, row N, ok, cancel, show";

namespace {

// The flag outlives the removal of the quotes: a quoted keyword is not recognised, a quoted #4 is
// an item's text and not a position, and a quoted row number is refused.
struct Token {
  std::string text;
  bool quoted = false;
};

// The carriage return counts as a blank, so a line ending in CR LF parses the same once its line
// feed is gone.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Splits `line` into arguments; the reason on a malformed line.
std::variant<std::vector<Token>, std::string> Tokenize(std::string_view line) {
  if (std::string refusal = NulByteRefusal(line); !refusal.empty()) return refusal;
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash. Before anything else it stays, so
        // "C:\data" needs no doubling.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        t.text += c;
      }
      if (!closed) return std::string("a quoted argument is not closed");
      // Without this check, "a"b would quietly become two arguments.
      if (i < line.size() && !IsBlank(line[i]))
        return std::string("a quoted argument must be followed by a blank");
    } else {
      while (i < line.size() && !IsBlank(line[i])) t.text += line[i++];
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: empty text, trailing characters, negative values and values
  // too large for an int all give nullopt.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

struct Form {
  const char* keyword;
  qevtk::ActionKind kind;
  std::size_t arguments;
  const char* usage;
};

// A new action needs a row here and, if it takes arguments, a case in ParseActionLine's switch.
// The argument count leaves out the keyword.
constexpr Form kForms[] = {
    {"tab", qevtk::ActionKind::SelectTab, 1, "tab \"CAPTION\""},
    {"set", qevtk::ActionKind::SetText, 2, "set NAME \"TEXT\""},
    {"choose", qevtk::ActionKind::Choose, 2, "choose NAME \"ITEM\" or choose NAME #POSITION"},
    {"click", qevtk::ActionKind::Click, 1, "click NAME"},
    {"row", qevtk::ActionKind::SelectRow, 1, "row N"},
    {"ok", qevtk::ActionKind::Ok, 0, "ok"},
    {"cancel", qevtk::ActionKind::Cancel, 0, "cancel"},
    {"show", qevtk::ActionKind::Show, 0, "show"},
};

}  // namespace

bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (!IsBlank(c)) return false;
  return true;
}

std::variant<qevtk::Action, std::string> ParseActionLine(std::string_view line) {
  auto split = Tokenize(line);
  if (auto* error = std::get_if<std::string>(&split)) return *error;
  auto& tokens = std::get<std::vector<Token>>(split);
  if (tokens.empty()) return std::string("no action");

  const Form* form = nullptr;
  for (const Form& f : kForms)
    if (!tokens[0].quoted && tokens[0].text == f.keyword) form = &f;
  if (!form) return "unknown action " + qev::QuotedPlain(tokens[0].text) + "; " + kActionSummary;
  // The subtraction cannot wrap, as an empty token list has already been refused. Past this check
  // the switch may index tokens up to the form's count.
  if (tokens.size() - 1 != form->arguments) return std::string("use: ") + form->usage;

  qevtk::Action action;
  action.kind = form->kind;
  switch (form->kind) {
    case qevtk::ActionKind::SelectTab:
    case qevtk::ActionKind::Click:
      action.target = tokens[1].text;
      break;
    case qevtk::ActionKind::SetText:
      action.target = tokens[1].text;
      action.text = tokens[2].text;
      break;
    case qevtk::ActionKind::Choose:
      action.target = tokens[1].text;
      // An unquoted # always means a position, so a bad number after it is refused and not taken
      // as an item's text.
      if (!tokens[2].quoted && tokens[2].text.starts_with('#')) {
        auto position = Number(std::string_view(tokens[2].text).substr(1));
        if (!position) return "not a position: " + tokens[2].text;
        action.position = *position;
      } else {
        action.text = tokens[2].text;
      }
      break;
    case qevtk::ActionKind::SelectRow: {
      auto row = tokens[1].quoted ? std::nullopt : Number(tokens[1].text);
      if (!row) return "not a row number: " + tokens[1].text;
      action.position = *row;
      break;
    }
    default:
      break;
  }
  return action;
}

}  // namespace qevhost
