// Thousands of random host sessions with a fixed seed: every accepted edit
// and every reopened project passes `check formulas`, counts what the edits made, and
// saves to the same bytes. QEV_SOAK_SEED and QEV_SOAK_SESSIONS override the
// seed and the count for local hunting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "host/core/host_state.h"
#include "host/soak/soak_session.h"
#include "testing/qevhost_run.h"

namespace {

constexpr std::uint64_t kSeed = 20240613;
// The sanitizer build checks memory on fewer sessions (about 30 s); the
// shipped build runs thousands in about as long.
#if defined(QEV_ABI32)
constexpr int kSessions = 2000;
#else
constexpr int kSessions = 160;
#endif
constexpr int kReportedFailures = 3;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(HostSoak, RandomSessionsKeepTheProjectSound) {
  const std::vector<std::string> refused =
      qevhost::HostState::Instance().plugins().LoadDirectory(QEV_BUILD_DIR "/plugins");
  ASSERT_TRUE(refused.empty()) << refused.front();

  const std::uint64_t seed = FromEnvironment("QEV_SOAK_SEED", kSeed);
  const int sessions = static_cast<int>(FromEnvironment("QEV_SOAK_SESSIONS", kSessions));
  std::cout << "host soak: seed " << seed << ", " << sessions << " sessions" << std::endl;

  qev::testing::TemporaryFolder folder("host_soak");
  const qevhost::soak::SoakSettings settings{folder.path(),
                                             std::string(QEV_SOURCE_DIR) + "/examples/listings"};
  int failures = 0;
  for (int n = 0; n < sessions && failures < kReportedFailures; ++n) {
    const qevhost::soak::SessionResult result = qevhost::soak::RunRandomSession(seed, n, settings);
    if (result.ok()) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << ", session " << n << ": " << result.error
                  << "\n(replay: mkdir -p " << folder.path().string()
                  << " and run qevhost on the script)\n--- script ---\n"
                  << result.script << "--- output ---\n"
                  << result.output;
  }
}

}  // namespace
