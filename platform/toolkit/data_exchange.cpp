/*
 * Moves values between fields and members, with the direction fixed when the pass object is made.
 * Each exchange call asks that object for its field, which also marks the field as the one a
 * following check will blame. The first failure is kept in the pass object, and from then on no
 * field is handed out, so the remaining calls fall through without the caller testing anything.
 */
#include "platform/toolkit/data_exchange.h"

#include "platform/toolkit/message_box.h"
#include "platform/toolkit/number_text.h"
#include "platform/toolkit/validation_messages.h"

namespace qevtk {

DataExchange::DataExchange(Form& form, bool saveAndValidate)
    : form_(form), saving_(saveAndValidate) {}

Control* DataExchange::Field(int id) {
  if (failed_) return nullptr;
  Control* c = form_.Find(id);
  if (c) last_field_ = c;
  return c;
}

void DataExchange::Fail(const std::string& message) {
  if (failed_) return;
  failed_ = true;
  MessageBox(message, MessageButtons::Ok, MessageIcon::Warning);
  if (last_field_) {
    form_.SetFocus(last_field_);
    // Selecting all lets the user type over the wrong entry; other kinds have no typed text.
    if (last_field_->Kind() == ControlKind::Edit) last_field_->SelectAllText();
  }
}

namespace {

// Format and parse must be a matching pair for T. The member is written after a successful parse,
// so a bad entry cannot half change it.
template <typename T, typename Format, typename Parse>
void ExchangeNumber(DataExchange& dx, int id, T& value, Format format, Parse parse,
                    const char* message) {
  Control* c = dx.Field(id);
  if (!c) return;
  if (!dx.Saving()) {
    c->SetText(format(value));
  } else if (auto parsed = parse(c->Text())) {
    value = *parsed;
  } else {
    dx.Fail(message);
  }
}

}  // namespace

void ExchangeText(DataExchange& dx, int id, std::int32_t& value) {
  ExchangeNumber(dx, id, value, FormatInteger, ParseInteger, kIntegerMessage);
}

void ExchangeText(DataExchange& dx, int id, double& value) {
  ExchangeNumber(dx, id, value, FormatReal, ParseReal, kRealMessage);
}

void ExchangeText(DataExchange& dx, int id, std::string& value) {
  Control* c = dx.Field(id);
  if (!c) return;
  if (dx.Saving())
    value = c->Text();
  else
    c->SetText(value);
}

void ExchangeCheck(DataExchange& dx, int id, std::int32_t& value) {
  Control* c = dx.Field(id);
  if (!c) return;
  if (dx.Saving()) {
    value = c->Check() == Checked ? 1 : 0;
  } else {
    // This corrects the member itself, even though the pass is showing: 3 becomes 0, while 2 stays
    // 2 and shows as checked.
    if (value < 0 || value > 2) value = 0;
    c->SetCheck(value == 0 ? Unchecked : Checked);
  }
}

void ExchangeListIndex(DataExchange& dx, int id, std::int32_t& value) {
  Control* c = dx.Field(id);
  if (!c) return;
  if (dx.Saving())
    value = c->CurSel();
  else
    c->SetCurSel(value);
}

void ExchangeRadio(DataExchange& dx, int firstId, std::int32_t& value) {
  Control* first = dx.Field(firstId);
  if (!first) return;
  std::vector<Control*> group = first->OwnerForm().RadioGroup(*first);
  // With no button checked the -1 stays; if several were checked, the last would win.
  if (dx.Saving()) value = -1;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (dx.Saving()) {
      if (group[i]->Check() == Checked) value = static_cast<std::int32_t>(i);
    } else {
      group[i]->SetCheck(static_cast<std::int32_t>(i) == value ? Checked : Unchecked);
    }
  }
}

void CheckRange(DataExchange& dx, std::int32_t value, std::int32_t min, std::int32_t max) {
  // After a failed conversion the value is still the old one, so there is nothing new to check.
  if (!dx.Saving() || dx.Failed()) return;
  if (value < min || value > max)
    dx.Fail(FillMessage(kIntegerRangeMessage, FormatInteger(min), FormatInteger(max)));
}

void CheckRange(DataExchange& dx, double value, double min, double max) {
  if (!dx.Saving() || dx.Failed()) return;
  // Written as a negated "inside" test so that a NaN, for which both comparisons are false, fails
  // too.
  if (!(value >= min && value <= max))
    dx.Fail(FillMessage(kRealRangeMessage, FormatReal(min), FormatReal(max)));
}

void CheckMaxChars(DataExchange& dx, const std::string& value, int maxChars) {
  if (!dx.Saving() || dx.Failed()) return;
  // The length is counted in bytes, and made signed so that the comparison with an int does not
  // turn unsigned.
  if (static_cast<long long>(value.size()) > maxChars)
    dx.Fail(FillMessage(kMaxCharsMessage, FormatInteger(maxChars)));
}

}  // namespace qevtk
