// The one result type of the host's and the project's work: done, or the
// message saying why not, whether what was asked was refused or failed on
// the way. Results are returned, never thrown, so they may end at the C
// boundary as a return code.
#pragma once

#include <concepts>
#include <string>
#include <utility>

namespace qev {

// Done while `error` is empty. A result that carries more (what it made,
// notes, lists of what it left out) derives from it, so every result names
// its message the same way.
struct Status {
  std::string error;
  bool ok() const { return error.empty(); }
};

// A value, or the message why there is none.
template <class T>
struct Result : Status {
  T value{};
};

// `return Refused("...")` from a function giving any result: the message
// set, everything else as a new result has it.
struct Refusal {
  std::string error;

  template <class R>
  requires std::derived_from<R, Status> && std::default_initializable<R>
  operator R() && {
    R result{};
    result.error = std::move(error);
    return result;
  }
};

inline Refusal Refused(std::string error) {
  return Refusal{std::move(error)};
}

}  // namespace qev
