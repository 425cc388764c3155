// A fake host for the tests of the export command and the run dialog: this
// executable's QEVCB_Service takes precedence over libqevcb's, for the code
// linked in and for a plug-in loaded later. It offers the project data, the
// yield, alerts and the two grid counts.
// A fake, not the in-process host: the tests count every yield and the host
// handle of each call, which the real host neither records nor accepts
// (it has one handle), and an evaluation that fails after writing garbage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qev::exportfake {

struct Evaluation {
  int32_t host;
  int32_t layer;
  int32_t valueType;
  std::string expression;
};

struct FakeHost {
  void* project = nullptr;  // what GetProjectData stores
  int32_t rows = 40;
  int32_t columns = 50;
  bool evaluates = true;        // false: EvaluateExpression fails and writes garbage
  std::vector<int32_t> yields;  // the host argument of each YieldToHost
  std::vector<std::string> alerts;
  std::vector<Evaluation> evaluations;
};

// The state the services work on; Reset() before each test.
FakeHost& Host();
void Reset();

}  // namespace qev::exportfake
