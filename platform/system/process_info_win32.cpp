/*
 * Asks for the program's own module through a null name, and takes standard input as interactive
 * when GetConsoleMode accepts its handle.
 */
#include <windows.h>

#include "platform/system/module_path_win32.h"
#include "platform/system/process_info.h"

namespace qev {

std::string ProgramFileName() {
  return ModuleFileNameOfHandle(GetModuleHandleA(nullptr));
}

bool InputIsInteractive() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

}  // namespace qev
