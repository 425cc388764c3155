/*
 * Builds the names of temporaries and takes them apart again to find their owner. The stale check
 * relies on that parsing, so a change to the form of the name must be made in both functions.
 */
#include "platform/system/temporary_names.h"

#include <atomic>

#include "platform/system/process_ids.h"

namespace qev {
namespace {

// With 20 characters for each number a name has 1 + 200 + 1 + 20 + 1 + 20 + 4 = 247 bytes.
constexpr std::size_t kTargetPartLength = 200;
constexpr std::string_view kSuffix = ".tmp";

bool AllDigits(std::string_view text) {
  // Any 18 digits fit in an int64_t, so stoll cannot throw.
  if (text.empty() || text.size() > 18) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string TemporaryNameFor(std::string_view target) {
  static std::atomic<uint64_t> serial{0};
  return "." + std::string(target.substr(0, kTargetPartLength)) + "." +
         std::to_string(CurrentProcessId()) + "-" + std::to_string(++serial) + std::string(kSuffix);
}

std::optional<int64_t> TemporaryOwner(std::string_view name) {
  if (name.size() < 2 || name.front() != '.' || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_suffix(kSuffix.size());
  // Searched from the end, because the target may hold dots itself.
  const std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  const std::string_view owner = name.substr(dot + 1);
  const std::size_t dash = owner.find('-');
  if (dash == std::string_view::npos || !AllDigits(owner.substr(0, dash)) ||
      !AllDigits(owner.substr(dash + 1)))
    return std::nullopt;
  return std::stoll(std::string(owner.substr(0, dash)));
}

bool IsStaleTemporary(std::string_view name) {
  const std::optional<int64_t> owner = TemporaryOwner(name);
  return owner && *owner != CurrentProcessId() && !ProcessIsRunning(*owner);
}

}  // namespace qev
