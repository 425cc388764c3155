// What the post-processing run asks of a listing reader. headview and
// concview each adapt their reader to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "postproc/core/grid_window.h"

namespace qev::postproc {

class ListingSource {
 public:
  virtual ~ListingSource() = default;

  // Learns what the file holds; false stops the run (the source has told
  // the user why).
  virtual bool DetectKind(int32_t host, const char* path) = 0;
  // Whether the chosen data sets go in pairs drawn as arrows on points.
  virtual bool DrawsArrows() const = 0;

  // False stops the run (the source has told the user why).
  virtual bool ListDataSets(int32_t host, const char* path) = 0;
  virtual int32_t Count() const = 0;
  // At most size - 1 characters and a terminator.
  virtual void DataSetName(int32_t i, char* name, std::size_t size) const = 0;

  // The grid cells the chosen data sets cover; nothing (after an alert of
  // the source's own) when they cannot share one mesh.
  virtual std::optional<GridWindow> Window(int32_t host, int32_t gridLayer,
                                           std::span<const int32_t> chosen) const = 0;

  // Writes every one of `values` (one per cell of `window`, unfilled when
  // handed over) with data set i, 0.0 where the file supplies none.
  virtual void ReadDataSet(const char* path, int32_t i, const GridWindow& window,
                           std::span<double> values) const = 0;
};

}  // namespace qev::postproc
