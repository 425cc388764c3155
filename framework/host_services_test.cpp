// A host that lacks a service: the plug-in's call of it does nothing and
// gives 0, and its first call says, once, in an alert, which service is
// missing.
#include "framework/host_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qev {
namespace {

std::vector<std::string> alerts;

void QEV_CALL RecordAlert(int32_t, const char* message) {
  alerts.emplace_back(message);
}

// A host that offers its alert and nothing else.
void* QEV_CALL AlertOnly(int32_t ordinal) {
  return ordinal == ShowAlertOrdinal ? reinterpret_cast<void*>(&RecordAlert) : nullptr;
}

TEST(HostServices, AMissingServiceIsSaidOnceInAnAlertOnItsFirstCall) {
  const HostServiceTable services = BindHostServicesThrough(&AlertOnly);
  EXPECT_EQ(services.FindLayer(1, "AQUINOX FD Grid"), 0);
  EXPECT_EQ(services.FindLayer(1, "AQUINOX FD Grid"), 0);
  services.ClearLayer(1, 5, 0);
  const std::vector<std::string> want = {MissingServiceMessage("FindLayer", FindLayerOrdinal),
                                         MissingServiceMessage("ClearLayer", ClearLayerOrdinal)};
  EXPECT_EQ(alerts, want);
  EXPECT_EQ(want[0],
            "The host does not offer the service FindLayer (40): what needs it is left undone.");
}

}  // namespace
}  // namespace qev
