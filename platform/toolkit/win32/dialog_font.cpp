/*
 * Measures text in a memory DC that holds the dialog font and turns pixels into horizontal dialog
 * units. The font is made on the first call and shared by later ones.
 */
#include "platform/toolkit/win32/dialog_font.h"

#include "platform/toolkit/win32/windows_api.h"

namespace qevtk::win32 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Font {
  HDC dc = nullptr;
  HFONT font = nullptr;
  int baseX = 6;  // the dialog's horizontal base unit: 4 dialog units

  Font() {
    dc = CreateCompatibleDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
    font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    SelectObject(dc, font);
    // As the dialog manager reckons it: the average width of the alphabet.
    SIZE size;
    // The 52 letters over 26 give twice the average width, halved with rounding: 312 pixels give
    // 12, then a base of 6.
    if (GetTextExtentPoint32A(dc, kAlphabet, 52, &size)) baseX = (size.cx / 26 + 1) / 2;
    if (baseX <= 0) baseX = 6;
  }
  int Width(const std::string& text) const {
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // Rounds up and adds 2 units of room: at a base of 6, 50 pixels give 205 / 6 = 34, so 36.
    return (size.cx * 4 + baseX - 1) / baseX + 2;
  }
};

}  // namespace

const TextMeasure& DialogTextMeasure() {
  static const Font font;
  static const TextMeasure measure = [](const std::string& text) { return font.Width(text); };
  return measure;
}

}  // namespace qevtk::win32
