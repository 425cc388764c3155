// The values a model writes where a block has none (inactive, dry, no
// concentration), which its listings hold like any other number. The host
// cannot see the project's record, so a session tells it the values; they
// are compared at the precision a listing prints (the models' 5 significant
// digits by default), so 999999 written as 0.10000E+07 still matches.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/model/mesh_data.h"

namespace qevhost {

class NoValues {
 public:
  static constexpr int kDefaultDigits = 5;
  // The record's own defaults: HNOFLO 999999, HDRY -999999, TRX_CNOFLO -999.9.
  NoValues() : NoValues({999999.0, -999999.0, -999.9}, kDefaultDigits) {}
  // Digits outside 1..15 are taken as the nearest of them.
  NoValues(std::vector<double> values, int digits);

  const std::vector<double>& values() const { return values_; }
  int digits() const { return digits_; }
  bool Matches(double value) const;
  // "999999 -999999 -999.9 at 5 digits", or "none".
  std::string Describe() const;

 private:
  std::vector<double> values_;
  std::vector<double> rounded_;  // each at digits_
  int digits_ = kDefaultDigits;
};

// The mesh with every value the no-values match made NaN, which no chart
// draws, scales or counts as a value; null when no value matches, so the
// caller keeps drawing from the mesh itself.
std::unique_ptr<MeshData> WithoutNoValues(const MeshData& mesh, const NoValues& noValues);

}  // namespace qevhost
