#include "framework/host_services.h"
#include "contract/registration.h"
#include "postproc/concview/grid_window_host.h"

namespace qev::concview {
namespace {

constexpr const char* kWindowExpressions[] = {"NumColumns()", "TRX_ISCOL1()", "TRX_ISCOL2()",
                                              "NumRows()",    "TRX_ISROW1()", "TRX_ISROW2()"};

}  // namespace

GridWindow EvaluateGridWindow(int32_t host, int32_t gridLayer) {
  int32_t results[6] = {};
  for (int k = 0; k < 6; ++k) {
    HostServices().EvaluateExpression(host, gridLayer, IntegerValue, kWindowExpressions[k],
                                      &results[k]);
  }
  return MakeGridWindow(results[0], results[1], results[2], results[3], results[4], results[5]);
}

}  // namespace qev::concview
