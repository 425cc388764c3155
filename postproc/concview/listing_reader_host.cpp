// The reader's operations that ask the host: the grid window and the alert.
#include "framework/host_services.h"
#include "postproc/concview/grid_window_host.h"
#include "postproc/concview/listing_reader.h"

namespace qev::concview {
namespace {

constexpr char kGridLayerName[] = "AQUINOX FD Grid";
constexpr char kProblemReadingAlert[] = "Problem reading data file!";

// The window is evaluated anew on each call and not kept, so a listing and a later read can work
// with different windows.
GridWindow HostGridWindow(int32_t host) {
  return EvaluateGridWindow(host, HostServices().FindLayer(host, kGridLayerName));
}

}  // namespace

int32_t ListingReader::DetectKind(const char* path, int32_t host) {
  const int32_t kind = DetectKindOfFile(path);
  // The alert does not change the result: the caller still gets kUnknownKind and has to handle it.
  if (kind == kUnknownKind) HostServices().ShowAlert(host, kProblemReadingAlert);
  return kind;
}

void ListingReader::ListDataSets(const char* path, int32_t host, ListingKind kind) {
  // The argument order, kind and then window, selects the overload that needs no host.
  ListDataSets(path, kind, HostGridWindow(host));
}

int64_t ListingReader::ReadDataSet(const char* path, int32_t i, std::span<double> values,
                                   int32_t host, ListingKind kind) const {
  return ReadDataSet(path, i, values, kind, HostGridWindow(host));
}

}  // namespace qev::concview
