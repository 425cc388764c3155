// Data exchange between a window's fields and the members of its dialog or
// page, in both directions. When taking fields into members the first field
// that fails shows its message, gets the focus with its text selected, and
// every later exchange call of the same pass does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/form.h"

namespace qevtk {

class QEVTK_API DataExchange {
 public:
  DataExchange(Form& form, bool saveAndValidate);

  // True when fields go into members (with validation).
  bool Saving() const { return saving_; }
  bool Failed() const { return failed_; }

  // The field of `id` for this pass, remembered as the one a later range or
  // length check guards; null when the pass has failed or there is no field.
  Control* Field(int id);
  // Shows `message` as a warning, focuses the last field and ends the pass.
  void Fail(const std::string& message);

 private:
  Form& form_;
  bool saving_;
  bool failed_ = false;
  Control* last_field_ = nullptr;
};

// Edit fields: integers as "%ld", reals with 15 significant digits, texts as
// they stand. A field that does not convert leaves its member unchanged.
QEVTK_API void ExchangeText(DataExchange& dx, int id, std::int32_t& value);
QEVTK_API void ExchangeText(DataExchange& dx, int id, double& value);
QEVTK_API void ExchangeText(DataExchange& dx, int id, std::string& value);

// Check boxes: a member outside 0 to 2 is first set to 0; taken back as 1 or 0.
QEVTK_API void ExchangeCheck(DataExchange& dx, int id, std::int32_t& value);
// Drop-down lists: the position of the entry shown, -1 for none.
QEVTK_API void ExchangeListIndex(DataExchange& dx, int id, std::int32_t& value);
// A group of radio buttons from `firstId`: the number of the checked one.
QEVTK_API void ExchangeRadio(DataExchange& dx, int firstId, std::int32_t& value);

// Checks on the value just taken from the last field; they run only when saving.
QEVTK_API void CheckRange(DataExchange& dx, std::int32_t value, std::int32_t min, std::int32_t max);
QEVTK_API void CheckRange(DataExchange& dx, double value, double min, double max);
QEVTK_API void CheckMaxChars(DataExchange& dx, const std::string& value, int maxChars);

}  // namespace qevtk
