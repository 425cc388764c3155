// What a program knows of itself: its process id (for names of temporary
// files) and the file it was started from.
#pragma once

#include <string>

namespace qev {

unsigned long CurrentProcessId();
// Empty when the system does not tell.
std::string ProgramFileName();
// True when standard input is a terminal or console, not a file or pipe.
bool InputIsInteractive();

}  // namespace qev
