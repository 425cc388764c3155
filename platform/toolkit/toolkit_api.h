// The toolkit is one shared library for the host and the plug-ins, which are
// built with hidden symbols; its interface is exported explicitly.
#pragma once

#define QEVTK_API __attribute__((visibility("default")))
