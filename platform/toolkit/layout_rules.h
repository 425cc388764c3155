// The measures and rules that the form layout follows and that LayoutFaults
// checks it by, in dialog units.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/toolkit/form_layout.h"

namespace qevtk::layout {

inline constexpr int kTextLine = 8;
inline constexpr int kCheckBoxRoom = 14;  // the box and its gap before the caption
// A drop-down's arrow and frame beside its text.
inline constexpr int kDropArrowRoom = 16;
// The widest a closed drop-down gets; a longer entry shows whole when the
// list opens, as wide as its longest entry.
inline constexpr int kLongestDropDown = 240;
// A field labelled by a text no wider than this ("N=") right after a
// drop-down qualifies it, and stands beside it.
inline constexpr int kCompanionLabel = 16;
// How much taller than what it holds a group box may be, and how far a label
// may stand from its field, before either looks wrong.
inline constexpr int kGroupSlack = 28;
inline constexpr int kFarLabel = 120;
// A tab's padding around its caption; a list header's around its text.
inline constexpr int kTabPadding = 8;
inline constexpr int kHeaderPadding = 8;

// Whether the edit `field`, labelled by the control `label`, qualifies the
// drop-down `before` it and so belongs on its row.
inline bool IsCompanion(const std::vector<ControlTemplate>& cs, const TextMeasure& measure,
                        std::size_t before, std::size_t label, std::size_t field) {
  return cs[before].kind == ControlKind::DropDown && cs[field].kind == ControlKind::Edit &&
         !cs[label].caption.empty() && measure(cs[label].caption) <= kCompanionLabel;
}

}  // namespace qevtk::layout
