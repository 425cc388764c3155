/*
 * Answers questions about a listing through `reader_` and adds one rule, that the chosen data sets
 * share one size. `ListDataSets` has to run first, because names and sizes come from the catalogue
 * it fills.
 */
#include "postproc/headview/headview_source.h"

#include "framework/host_services.h"

namespace qev::postproc {

bool HeadviewSource::ListDataSets(int32_t, const char* path) {
  reader_.ListDataSets(path);
  return true;  // sizes are checked against the grid once the data sets are chosen
}

void HeadviewSource::DataSetName(int32_t i, char* name, std::size_t size) const {
  reader_.DataSetName(i, name, size);
}

std::optional<GridWindow> HeadviewSource::Window(int32_t host, int32_t,
                                                 std::span<const int32_t> chosen) const {
  GridWindow window;
  // An empty choice gives the default window without an alert.
  if (chosen.empty()) return window;
  // The last chosen set is the measure; the first one that differs raises the alert.
  window.c2 = reader_.ColumnCount(chosen.back());
  window.r2 = reader_.RowCount(chosen.back());
  for (const int32_t i : chosen) {
    if (reader_.ColumnCount(i) != window.c2 || reader_.RowCount(i) != window.r2) {
      HostServices().ShowAlert(host, kDataSetSizesAlert);
      return std::nullopt;
    }
  }
  return window;
}

void HeadviewSource::ReadDataSet(const char* path, int32_t i, const GridWindow&,
                                 std::span<double> values) const {
  reader_.ReadDataSet(path, i, values);
}

}  // namespace qev::postproc
