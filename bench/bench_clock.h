// The benchmarks' one clock: seconds since a steady-clock time point.
#pragma once

#include <chrono>

namespace qevbench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace qevbench
