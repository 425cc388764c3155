/*
 * Binds on first use and hands every later call that same table.
 */
#include "framework/host_services.h"

namespace qev {

const HostServiceTable& HostServices() {
  static const HostServiceTable table = BindHostServices();
  return table;
}

}  // namespace qev
