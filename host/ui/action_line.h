// One line of user input for the editor's dialogs, as written in an edit
// block of a session or typed at the prompt:
//   tab "CAPTION" | set NAME "TEXT" | choose NAME "ITEM" | choose NAME #POSITION
//   click NAME | row N | ok | cancel | show
// Arguments are separated by blanks; a double-quoted argument may hold
// blanks, \" and \\.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/toolkit/input_source.h"

namespace qevhost {

// The action of `line`, or the reason it is not one.
std::variant<qevtk::Action, std::string> ParseActionLine(std::string_view line);

// True for a line with nothing but blanks.
bool IsBlankLine(std::string_view line);

extern const char kActionSummary[];

}  // namespace qevhost
