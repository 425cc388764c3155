#include "postproc/concview/concview_source.h"

#include <array>
#include <cstdio>

#include "framework/host_services.h"
#include "postproc/concview/grid_window_host.h"
#include "postproc/pipeline/post_processing_texts.h"

namespace qev::postproc {

bool ConcviewSource::DetectKind(int32_t host, const char* path) {
  const int32_t kind = concview::ListingReader::DetectKind(path, host);
  if (kind == concview::kUnknownKind) return false;
  kind_ = static_cast<concview::ListingKind>(kind);
  return true;
}

bool ConcviewSource::ListDataSets(int32_t host, const char* path) {
  const GridWindow window =
      concview::EvaluateGridWindow(host, HostServices().FindLayer(host, kGridLayerName));
  const int64_t values = concview::FirstDataSetValueCount(path, kind_);
  if (values > 0 && window.NodeCount() > 0 && values != window.NodeCount()) {
    std::array<char, 320> line{};
    std::snprintf(line.data(), line.size(), kSubgridSizeMismatchFormat,
                  static_cast<long long>(values), static_cast<long>(window.RowCount()),
                  static_cast<long>(window.ColumnCount()),
                  static_cast<long long>(window.NodeCount()));
    HostServices().ShowAlert(host, line.data());
  }
  reader_.ListDataSets(path, kind_, window);
  return true;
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
