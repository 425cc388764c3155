// libqevcb.so is the whole host archive (see CMakeLists.txt); this file only
// gives the library target a source of its own.
#include "contract/services.h"
