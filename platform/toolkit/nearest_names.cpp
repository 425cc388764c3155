/*
 * Matches typed names against known ones in two ways. OneLooseMatch accepts a name only when it
 * alone equals the typed one after LooseText, while NearestNames ranks candidates by LooseDistance
 * for NearestNamesText to put in a message. Both loosen the texts first, because the distance
 * compares characters exactly.
 */
#include "platform/toolkit/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qevtk {
namespace {

// Keeps a single row of the edit table: row[j] is the cost of turning the first i characters of a
// into the first j of b. The value up and to the left is overwritten on the way, so diagonal saves
// it.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string LooseText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
      // char.
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
  return out;
}

std::size_t LooseDistance(const std::string& wanted, const std::string& loose) {
  std::size_t best = EditDistance(wanted, loose);
  // The minimum of 3 characters keeps a letter or two from being near every name that contains
  // them.
  const bool within =
      std::min(loose.size(), wanted.size()) >= 3 &&
      (loose.find(wanted) != std::string::npos || wanted.find(loose) != std::string::npos);
  if (within) best = std::min<std::size_t>(best, 1);
  // Compares the typed text with an equally long piece from the start of each word: "flga" against
  // "transport flag" meets "flag" at distance 2, though the whole texts are far apart.
  for (std::size_t word = 0; wanted.size() >= 4 && word < loose.size();) {
    best = std::min(best, EditDistance(wanted, loose.substr(word, wanted.size())));
    const std::size_t blank = loose.find(' ', word);
    word = blank == std::string::npos ? loose.size() : blank + 1;
  }
  return best;
}

bool IsNear(std::size_t distance, const std::string& wanted) {
  // Up to 8 characters allow a distance of 2; 9 allow 3.
  return distance <= std::max<std::size_t>(2, wanted.size() / 3);
}

std::string OneLooseMatch(const std::string& typed, const std::vector<std::string>& names) {
  const std::string wanted = LooseText(typed);
  std::string only;
  int count = 0;
  for (const std::string& name : names)
    if (LooseText(name) == wanted) only = name, ++count;
  // Names that differ only loosely, such as "Scale" and "scale:", both count, so the match is
  // ambiguous and the result empty.
  return count == 1 ? only : std::string();
}

std::vector<std::string> NearestNames(const std::string& typed,
                                      const std::vector<std::string>& names, std::size_t count) {
  const std::string wanted = LooseText(typed);
  std::vector<std::pair<std::size_t, const std::string*>> near;
  for (const std::string& name : names) {
    const std::string loose = LooseText(name);
    if (loose.empty()) continue;
    const std::size_t distance = LooseDistance(wanted, loose);
    if (IsNear(distance, wanted)) near.push_back({distance, &name});
  }
  // A stable sort leaves equally near names in the caller's order.
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < near.size() && i < count; ++i) out.push_back(*near[i].second);
  return out;
}

std::string NearestNamesText(const std::string& typed, const std::vector<std::string>& names,
                             bool quoted) {
  const std::vector<std::string> near = NearestNames(typed, names);
  if (near.empty()) return {};
  std::string out = "; nearest:";
  for (std::size_t i = 0; i < near.size(); ++i)
    out += (i == 0 ? " " : ", ") + (quoted ? "\"" + near[i] + "\"" : near[i]);
  return out;
}

}  // namespace qevtk
