// What a program knows of itself: the file it was started from and whether a
// person types its input.
#pragma once

#include <string>

namespace qev {

// Empty when the system does not tell.
std::string ProgramFileName();
// True when standard input is a terminal or console, not a file or pipe.
bool InputIsInteractive();

}  // namespace qev
