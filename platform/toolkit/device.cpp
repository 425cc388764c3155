/*
 * Records drawing calls as a list of operations in the order made, with the current colours kept
 * as state between calls. Nothing reaches a screen, and the system colours are fixed values, so a
 * recorded drawing does not depend on the user's colour scheme.
 */
#include "platform/toolkit/device.h"

#include "platform/toolkit/font_metrics.h"

namespace qevtk {

Color GetSystemColor(SystemColor which) {
  switch (which) {
    case SystemColor::Window:
      return 0xFFFFFF;
    case SystemColor::WindowText:
      return 0x000000;
    case SystemColor::Highlight:
      return 0x000080;
    case SystemColor::HighlightText:
      return 0xFFFFFF;
  }
  return 0;
}

// The old colour is returned so that the caller can put it back afterwards.
Color Device::SetTextColor(Color color) {
  Color old = text_color_;
  text_color_ = color;
  return old;
}

Color Device::SetBackColor(Color color) {
  Color old = back_color_;
  back_color_ = color;
  return old;
}

int Device::TextWidth(std::string_view text) const {
  return qevtk::TextWidth(text);
}

void Device::FillSolidRect(const Rect& rect, Color color) {
  ops_.push_back({DrawOp::Kind::Fill, rect, color, color, {}, {}});
  back_color_ = color;  // filling a solid rectangle sets the background colour
}

void Device::DrawText(std::string_view text, const Rect& rect, const TextFormat& format) {
  // The colours are stored as they are now; later changes leave this entry alone.
  ops_.push_back({DrawOp::Kind::Text, rect, text_color_, back_color_, std::string(text), format});
}

void Device::DrawFocusRect(const Rect& rect) {
  ops_.push_back({DrawOp::Kind::FocusRect, rect, 0, 0, {}, {}});
}

}  // namespace qevtk
