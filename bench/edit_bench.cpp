// One accepted edit that inserts a unit at the top of a 99-unit project with
// every package and transport on and 100 stress periods, against the host's
// layer model: every kept unit is renumbered and the new unit created.
// Prints the host calls and the wall time of the edit, and of the first edit
// that builds the project.
#include <chrono>
#include <cstdio>

#include "framework/host_services.h"
#include "host/core/host_state.h"
#include "project/editing/editing_procedure.h"
#include "project/layers/layer_set.h"
#include "contract/project_record.h"

namespace {

constexpr int32_t kHost = qevhost::TheHostHandle;
constexpr int kUnits = 99;
constexpr int kRepeats = 3;

qev::ProjectRecord FullProject() {
  qev::ProjectRecord record{qev::BuiltInDefaultsOnly{}};
  record.WEL = record.RIV = record.DRN = record.GHB = record.RCH = record.EVT = 1;
  record.Transport = 0;
  record.NPER = 100;
  record.NLAY = kUnits;
  for (int i = 0; i < kUnits; ++i) record.GeologicUnits[i].EditState = qev::Inserted;
  return record;
}

struct Measured {
  double milliseconds;
  std::uint64_t calls;
};

template <typename Run>
Measured Measure(Run run) {
  const std::uint64_t calls = qevhost::HostState::Instance().trace().calls();
  const auto start = std::chrono::steady_clock::now();
  run();
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double, std::milli>(end - start).count(),
          qevhost::HostState::Instance().trace().calls() - calls};
}

}  // namespace

int main() {
  for (int repeat = 1; repeat <= kRepeats; ++repeat) {
    qevhost::HostState::Instance().layers().Clear();
    qev::ProjectRecord record = FullProject();
    qev::HostServices().CreateLayer(kHost, qev::NewProjectText(record).c_str(), 0);

    const qev::ProjectRecord fresh = record;
    const Measured first = Measure([&] { qev::ApplyAcceptedEdit(kHost, record, fresh); });

    const qev::ProjectRecord before = record;
    record.NLAY = kUnits + 1;
    for (int i = kUnits; i > 0; --i) record.GeologicUnits[i] = record.GeologicUnits[i - 1];
    record.GeologicUnits[0] = qev::GeologicUnit{};
    record.GeologicUnits[0].EditState = qev::Inserted;
    const Measured insert = Measure([&] { qev::ApplyAcceptedEdit(kHost, record, before); });

    std::printf(
        "run %d: first edit of %d units: %llu host calls, %.1f ms; insert at the top: %llu host "
        "calls, %.1f ms; %zu layers\n",
        repeat, kUnits, static_cast<unsigned long long>(first.calls), first.milliseconds,
        static_cast<unsigned long long>(insert.calls), insert.milliseconds,
        qevhost::HostState::Instance().layers().LayerCount());
  }
  return 0;
}
