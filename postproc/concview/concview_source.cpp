#include "postproc/concview/concview_source.h"

#include "postproc/concview/grid_window_host.h"

namespace qev::postproc {

bool ConcviewSource::DetectKind(int32_t host, const char* path) {
  const int32_t kind = concview::ListingReader::DetectKind(path, host);
  if (kind == concview::kUnknownKind) return false;
  kind_ = static_cast<concview::ListingKind>(kind);
  return true;
}

void ConcviewSource::ListDataSets(int32_t host, const char* path) {
  reader_.ListDataSets(path, host, kind_);
}

void ConcviewSource::DataSetName(int32_t i, char* name, std::size_t size) const {
  reader_.DataSetName(i, name, size, kind_);
}

std::optional<GridWindow> ConcviewSource::Window(int32_t host, int32_t gridLayer,
                                                 std::span<const int32_t>) const {
  return concview::EvaluateGridWindow(host, gridLayer);
}

void ConcviewSource::ReadDataSet(const char* path, int32_t i, const GridWindow& window,
                                 std::span<double> values) const {
  reader_.ReadDataSet(path, i, values, kind_, window);
}

}  // namespace qev::postproc
