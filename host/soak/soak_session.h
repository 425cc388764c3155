// One random host session of the soak test, run in this process on the one
// host: new, edits, save/open cycles, post-processing, export and close,
// with every expectation checked as the session goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/system/result.h"

namespace qevhost::soak {

struct SoakSettings {
  std::filesystem::path folder;    // saved projects and export folders
  std::filesystem::path listings;  // the example listings
};

// `error`: the first expectation that failed; empty when all held.
struct SessionResult : qev::Status {
  std::string script;  // every line run, replayable with qevhost
  std::string output;  // everything the session printed
};

// Session `number` of `seed`; each number draws its own sessions, so any one
// can be replayed alone. Leaves no project open.
SessionResult RunRandomSession(std::uint64_t seed, int number, const SoakSettings& settings);

}  // namespace qevhost::soak
