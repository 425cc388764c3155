// concview's listing source: concentration and velocity listings over the
// transport subgrid; velocities go in pairs drawn as arrows.
#pragma once

#include "postproc/concview/listing_reader.h"
#include "postproc/pipeline/listing_source.h"

namespace qev::postproc {

class ConcviewSource : public ListingSource {
 public:
  bool DetectKind(int32_t host, const char* path) override;
  bool DrawsArrows() const override { return kind_ == concview::Velocity; }
  // Says so when the data sets hold another number of values than the
  // transport subgrid has cells; the run goes on, as the values are read.
  bool ListDataSets(int32_t host, const char* path) override;
  int32_t Count() const override { return reader_.Count(); }
  void DataSetName(int32_t i, char* name, std::size_t size) const override;
  // The transport subgrid of the grid layer.
  std::optional<GridWindow> Window(int32_t host, int32_t gridLayer,
                                   std::span<const int32_t> chosen) const override;
  void ReadDataSet(const char* path, int32_t i, const GridWindow& window,
                   std::span<double> values) const override;

 private:
  concview::ListingReader reader_;
  concview::ListingKind kind_ = concview::Concentration;
};

}  // namespace qev::postproc
