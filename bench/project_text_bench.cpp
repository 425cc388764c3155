// Writing and reading the project text of a record whose four tables are
// full, in microseconds per operation.
#include <chrono>
#include <cstdio>
#include <string>

#include "project/record/project_text.h"

namespace {

// Starts from the built-in defaults, so a site's value file cannot change the text being measured.
qev::ProjectRecord FullRecord() {
  qev::ProjectRecord record(qev::BuiltInDefaultsOnly{});
  // The tables are fixed arrays of 100 entries; these four counts are raised to match what the
  // loop fills.
  record.NPER = record.NLAY = record.TRX_NPTPND = record.TRX_NSLAY = qev::MaxTableEntries;
  for (int i = 0; i < qev::MaxTableEntries; ++i) {
    // Values shift with i so entries differ: i = 2 gives a length of 367.25 and 12 steps.
    record.StressPeriods[i] = {365.25 + i, 10 + i, 1.2};
    record.GeologicUnits[i] = {
        "Geologic unit " + std::to_string(i + 1), 1, 2, 3, 0.1 * i, 4, qev::Kept};
    record.ParticlePositions[i] = {0.25, 0.5, 0.75};
    record.TransportUnits[i] = {10.0, 1.0, 0.1, 1.5 + i, 0.001};
  }
  record.PRDESC = "A regional model\nwith a description of two lines";
  return record;
}

// Returns the mean over one timed run, so repetitions must be above zero.
template <class Operation>
double MicrosecondsPer(int repetitions, Operation operation) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repetitions; ++i) operation();
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  return elapsed.count() / repetitions;
}

}  // namespace

int main() {
  const qev::ProjectRecord record = FullRecord();
  const std::string text = qev::WriteProjectText(record);
  constexpr int repetitions = 2000;

  // Collects every result and feeds the exit code, so the calls cannot be optimised away.
  std::size_t sink = 0;
  const double write =
      MicrosecondsPer(repetitions, [&] { sink += qev::WriteProjectText(record).size(); });
  qev::ProjectRecord target(qev::BuiltInDefaultsOnly{});
  // Every read goes into the same target, so all but the first overwrite an already filled record.
  const double read =
      MicrosecondsPer(repetitions, [&] { sink += qev::ReadProjectText(text, target); });

  std::printf("project text of a full record: %zu characters\n", text.size());
  std::printf("write: %.2f us per record\n", write);
  std::printf("read:  %.2f us per record\n", read);
  return sink == 0 ? 1 : 0;
}
