// Every host service bound once by ordinal; plug-in code calls the host only
// through HostServices(). An ordinal the host lacks binds to a stub that
// returns 0 and writes nothing, and says the first time it is called that
// the host lacks it.
#pragma once

#include <string>

#include "contract/services.h"

namespace qev {

struct HostServiceTable {
#define QEV_SERVICE_FIELD(ordinal, name, result, parameters) name##Service name;
  QEV_SERVICE_LIST(QEV_SERVICE_FIELD)
#undef QEV_SERVICE_FIELD
};

const HostServiceTable& HostServices();

// The platform's binding of every service (host_services_posix.cpp or
// host_services_win32.cpp), made once by HostServices().
HostServiceTable BindHostServices();

#ifndef _WIN32
// Linux looks each service up by its ordinal, through QEVCB_Service or, in
// a test, another lookup. (Windows imports them by ordinal; the system
// loader refuses a plug-in whose host lacks one, so there are no stubs.)
using ServiceLookup = void*(QEV_CALL*)(int32_t ordinal);
HostServiceTable BindHostServicesThrough(ServiceLookup lookup);

// What the stub of a service the host lacks says on its first call.
std::string MissingServiceMessage(const char* name, int32_t ordinal);
#endif

}  // namespace qev
