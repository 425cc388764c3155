/*
 * Finds names by trying ends from the far limit backwards, so the first hit is the longest. One
 * forward pass first collects the dots that follow an existing layer. The backward pass then tests
 * each possible end as a layer, and after that as a parameter of those collected layers. Lookups
 * go through the environment, and nothing is kept between calls.
 */
#include "host/expr/name_resolver.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qevhost {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A candidate may end at e: the word ends there and no blank is left over.
bool CanEndAt(std::string_view text, std::size_t start, std::size_t e) {
  // This test comes first because it keeps text[e - 1] from reading before the start.
  if (e <= start || IsBlank(text[e - 1])) return false;
  return e == text.size() || !IsWordCharacter(text[e]);
}

// Names never contain a quote or a control character.
std::size_t CandidateLimit(std::string_view text, std::size_t start) {
  // Room for two names of full length and the dot: 2 * 256 + 1 = 513 characters.
  const std::size_t limit = std::min(text.size(), start + kMaxNameLength * 2 + 1);
  std::size_t e = start;
  while (e < limit && text[e] != '"' && static_cast<unsigned char>(text[e]) >= ' ') ++e;
  return e;
}

struct LayerPrefix {
  std::size_t dot;
  int32_t layer;
};

}  // namespace

// Covers ASCII only and ignores the locale, so a byte above 127 counts as a word end.
bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<NameMatch> MatchLongestName(std::string_view text, std::size_t start,
                                          const ExpressionEnvironment& environment) {
  const std::size_t limit = CandidateLimit(text, start);
  std::vector<LayerPrefix> prefixes;
  for (std::size_t d = start + 1; d < limit && d - start <= kMaxNameLength; ++d) {
    if (text[d] != '.' || IsBlank(text[d - 1])) continue;
    if (int32_t layer = environment.FindLayer(text.substr(start, d - start)))
      prefixes.push_back({d, layer});
  }
  for (std::size_t e = limit; e > start; --e) {
    if (!CanEndAt(text, start, e)) continue;
    if (e - start <= kMaxNameLength) {
      if (int32_t layer = environment.FindLayer(text.substr(start, e - start)))
        return NameMatch{{layer, 0}, e - start};
    }
    // Backwards, so that when several dots fit the same end, the longest layer name wins.
    for (auto p = prefixes.rbegin(); p != prefixes.rend(); ++p) {
      // Skips a dot that leaves no parameter text before e.
      if (p->dot + 1 >= e || e - (p->dot + 1) > kMaxNameLength) continue;
      if (int32_t parameter =
              environment.FindParameter(p->layer, text.substr(p->dot + 1, e - p->dot - 1)))
        return NameMatch{{p->layer, parameter}, e - start};
    }
  }
  return std::nullopt;
}

std::string_view UnknownNameText(std::string_view text, std::size_t start) {
  // The dot is absent, so "Foo.Bar" stays whole. strchr also finds the terminating zero, so a zero
  // character in the text stops the scan as well.
  static constexpr char kStops[] = "*/+-<>=!&|(),\"";
  std::size_t e = start;
  while (e < text.size() && std::strchr(kStops, text[e]) == nullptr) ++e;
  while (e > start && IsBlank(text[e - 1])) --e;
  return text.substr(start, e - start);
}

}  // namespace qevhost
