// headview's listing source: head and drawdown listings, whose data sets
// name their own column and row counts.
#pragma once

#include "postproc/headview/listing_reader.h"
#include "postproc/pipeline/listing_source.h"

namespace qev::postproc {

inline constexpr char kDataSetSizesAlert[] =
    "The chosen data sets do not have the same numbers of columns and rows!";

class HeadviewSource : public ListingSource {
 public:
  bool DetectKind(int32_t, const char*) override { return true; }
  bool DrawsArrows() const override { return false; }
  bool ListDataSets(int32_t host, const char* path) override;
  int32_t Count() const override { return reader_.Count(); }
  void DataSetName(int32_t i, char* name, std::size_t size) const override;
  // From the grid's first column and row, as wide and long as the chosen
  // data sets, which must all be of one size: the host reads every value
  // set over the one mesh.
  std::optional<GridWindow> Window(int32_t host, int32_t gridLayer,
                                   std::span<const int32_t> chosen) const override;
  void ReadDataSet(const char* path, int32_t i, const GridWindow& window,
                   std::span<double> values) const override;

 private:
  headview::ListingReader reader_;
};

}  // namespace qev::postproc
