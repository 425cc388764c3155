// The place of every control of a form, in dialog units, worked out from the
// form's template alone: labelled fields in rows with their labels aligned,
// group boxes around what follows them, lists across the form, and rows that
// do not fit flowed into two columns (then the form grows taller).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/form_template.h"
#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

// The size of a page form, and of the taller pages.
inline constexpr int kFormWidth = 337;
inline constexpr int kFormHeight = 175;
inline constexpr int kTallFormHeight = 215;

struct DluRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  int Right() const { return x + cx; }
  int Bottom() const { return y + cy; }
};

struct FormLayout {
  int width = kFormWidth;
  int height = kFormHeight;
  std::vector<DluRect> controls;  // one per template control, in template order
  // How far a drop-down's list opens below its closed box.
  static constexpr int kDropHeight = 80;
};

// A text's width in dialog units in the font the form is shown in.
using TextMeasure = std::function<int(const std::string&)>;

// What a form shows beyond its template, in dialog units: the tabs of the
// sheet it stands in and the columns its lists were given.
struct ShownTexts {
  struct Column {
    std::string header;
    int width = 0;
  };
  struct ListColumns {
    std::size_t control = 0;  // the list's place in the template
    std::vector<Column> columns;
  };
  std::vector<std::string> tabs;
  bool stackedTabs = true;  // tabs that do not fit go on further rows
  int tabsWidth = 0;        // the row the tabs stand in; 0 when there are none
  std::vector<ListColumns> lists;
};

// What is wrong with a layout, one line each: a control outside the form, two
// controls over each other (group boxes hold others), a text wider than its
// place in `measure`'s font (a label, a box's caption, a drop-down's longest
// entry, a list's header, a tab), a group box far taller than what it holds,
// a label far from its field, and a short-labelled field ("N=") away from the
// drop-down it qualifies. Empty for a sound layout.
QEVTK_API std::vector<std::string> LayoutFaults(const FormTemplate& form, const FormLayout& layout,
                                                const TextMeasure& measure,
                                                const ShownTexts& shown = {});

// A text's width in dialog units in the dialogs' font, from its table of
// character widths.
QEVTK_API int TextWidthDlu(const std::string& text);

// At least `width` by `height`; taller when the rows need it.
QEVTK_API FormLayout LayOutForm(const FormTemplate& form, int width = kFormWidth,
                                int height = kFormHeight);
QEVTK_API FormLayout LayOutForm(const FormTemplate& form, const TextMeasure& measure,
                                int width = kFormWidth, int height = kFormHeight);

}  // namespace qevtk
