// What the soak test expects of the open AQUINOX project, kept beside the
// host's own state so each accepted edit can be checked against it.
#pragma once

#include <array>
#include <vector>

namespace qevhost::soak {

// A check box state the generator may not know (a unit typed in while the
// fields showed no unit).
enum class Known { No, Yes, Unknown };

inline constexpr int kPackageCount = 6;  // RCH RIV WEL DRN GHB EVT

struct ProjectModel {
  int rows = 0;
  int columns = 0;
  std::vector<Known> simulated{Known::Yes, Known::No, Known::Yes};  // per geologic unit
  int periods = 1;
  std::array<bool, kPackageCount> packages{};
  bool transport = false;
  bool edited = false;  // an edit was accepted: the units have their layers
  // Charts of the post-processing maps layers; -1 while the layer is absent.
  int headCharts = -1;
  int traxoCharts = -1;
};

}  // namespace qevhost::soak
