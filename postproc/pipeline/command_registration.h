// The one menu command each post-processor registers, and its callback: a
// run of the pipeline with the post-processor's source and texts, nothing
// thrown reaching the host.
#pragma once

#include <cstdint>

#include "contract/registration.h"
#include "postproc/pipeline/post_processing.h"

namespace qev::postproc {

inline constexpr int32_t kCommandVersion = 2;
inline constexpr int32_t kCommandFlags = 8;
inline constexpr int32_t kCommandOptions = 65535;

template <class Source, const PostProcessingVariant& Variant>
void QEV_CALL RunPostProcessingCommand(int32_t host, const char* path) noexcept {
  try {
    Source source;
    RunPostProcessing(host, path, Variant, source);
  } catch (...) {
  }
}

// Static storage: the host reads the records while the library is loaded.
struct CommandRegistration {
  CommandDescriptor descriptor;
  RegistrationEntry entry;
  RegistrationEntry* entries[1];
};

// Fills `storage` with the command `menuText` (also the entry's name) and
// hands its list over.
void RegisterCommand(CommandRegistration& storage, const char* menuText, CommandCallback callback,
                     int32_t* count, RegistrationEntry*** list);

}  // namespace qev::postproc
