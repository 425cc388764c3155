#include "project/editor/fit_text.h"

#include <cstring>
#include <string_view>

namespace qev {
namespace {
char g_fitted[kMaxCellChars + sizeof kEllipsis];
}  // namespace

const char* FitTextToWidth(const qevtk::Device& device, const char* text, int width, int margin) {
  if (!text || !*text) return text ? text : "";
  std::string_view whole(text);
  int textWidth = device.TextWidth(whole);
  if (textWidth + margin <= width) return text;

  const int ellipsis = device.TextWidth(kEllipsis);
  std::size_t keep = whole.size();
  // Widths add up character by character, so each shorter prefix costs one step.
  while (keep > 1) {
    textWidth -= device.TextWidth(whole.substr(keep - 1, 1));
    --keep;
    if (textWidth + ellipsis + margin <= width) break;
  }
  if (keep > static_cast<std::size_t>(kMaxCellChars)) keep = kMaxCellChars;
  std::memcpy(g_fitted, text, keep);
  std::memcpy(g_fitted + keep, kEllipsis, sizeof kEllipsis);
  return g_fitted;
}

}  // namespace qev
