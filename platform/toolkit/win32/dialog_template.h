// An in-memory dialog template: the form's controls at their laid-out places,
// in the form's tab order, in 8-point MS Sans Serif.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/form_layout.h"
#include "platform/toolkit/form_template.h"

namespace qevtk::win32 {

// One control beyond the form's own, such as the sheet's tabs and buttons.
struct ExtraControl {
  const wchar_t* windowClass;
  unsigned long style;
  unsigned long exStyle;
  DluRect place;
  int id;
  std::string text;
};

enum class TemplateKind { Page, Popup };

class DialogTemplate {
 public:
  DialogTemplate(TemplateKind kind, const std::string& caption, int cx, int cy);
  void AddForm(const FormTemplate& form, const FormLayout& layout);
  void Add(const ExtraControl& control);
  // The template, WORD-aligned, valid while this object lives.
  const void* Data();

 private:
  void Word(unsigned w) { words_.push_back(static_cast<unsigned short>(w)); }
  void Dword(unsigned long d) {
    Word(d & 0xFFFF);
    Word(d >> 16);
  }
  void Text(const std::string& text);
  void Item(unsigned long style, unsigned long exStyle, const DluRect& r, int id);
  std::vector<unsigned short> words_;
  int count_ = 0;
};

}  // namespace qevtk::win32
