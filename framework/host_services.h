// Every host service bound once by ordinal; plug-in code calls the host only
// through HostServices(). An ordinal the host lacks binds to a stub that
// returns 0 and writes nothing.
#pragma once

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

}  // namespace qev
