// A drawing surface that records what is drawn on it, so that owner-drawn
// controls can be checked as data: filled rectangles, texts, focus frames.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  bool operator==(const Rect&) const = default;
};

using Color = std::uint32_t;  // 0xRRGGBB

enum class SystemColor { Window, WindowText, Highlight, HighlightText };
QEVTK_API Color GetSystemColor(SystemColor which);

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  TextAlign align = TextAlign::Left;
  bool singleLine = true;
  bool verticalCenter = true;
  bool operator==(const TextFormat&) const = default;
};

struct DrawOp {
  enum class Kind { Fill, Text, FocusRect };
  Kind kind = Kind::Fill;
  Rect rect;
  Color color = 0;       // the fill colour, or the text colour of a text
  Color background = 0;  // the background colour in force for a text
  std::string text;
  TextFormat format;
};

class QEVTK_API Device {
 public:
  Color SetTextColor(Color color);
  Color SetBackColor(Color color);
  Color TextColor() const { return text_color_; }
  Color BackColor() const { return back_color_; }

  int TextWidth(std::string_view text) const;

  void FillSolidRect(const Rect& rect, Color color);
  void DrawText(std::string_view text, const Rect& rect, const TextFormat& format);
  void DrawFocusRect(const Rect& rect);

  const std::vector<DrawOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

 private:
  Color text_color_ = 0x000000;
  Color back_color_ = 0xFFFFFF;
  std::vector<DrawOp> ops_;
};

}  // namespace qevtk
