// On Linux the toolkit is one shared library for the host and the plug-ins,
// which are built with hidden symbols; its interface is exported explicitly.
// On Windows the host's qevtk.dll exports everything of its own accord and
// each plug-in links a static copy, so the mark is empty there.
#pragma once

#if defined(_WIN32)
#define QEVTK_API
#else
#define QEVTK_API __attribute__((visibility("default")))
#endif
