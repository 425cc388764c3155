/*
 * Reads the control values the model check needs out of the saved text, a flat run of tokens
 * without names, so a value's place alone says what it is. A small reader walks the text once,
 * from just past the header, and ReadModelSettings calls it in the order of the record, skipping
 * what the check does not use. A failed read sticks, so the long tail of the record is read first
 * and judged at the end; the two counts are judged before they drive a loop.
 */
#include "host/project_check/model_settings.h"

#include <cmath>
#include <cstdlib>

namespace qevhost {
namespace {

constexpr std::string_view kHeader = "ZOVA-AQUINOX";
constexpr int32_t kMaxTableEntries = 100;

// The saved text's tokens, each followed by one blank: numbers, and strings
// written as their length, a blank and that many bytes.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}
  bool ok() const { return ok_; }

  double Number() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r'))
      ++at_;
    std::size_t end = at_;
    while (end < text_.size() && text_[end] != ' ' && text_[end] != '\n') ++end;
    const std::string word(text_.substr(at_, end - at_));
    char* stop = nullptr;
    const double value = std::strtod(word.c_str(), &stop);
    // An empty word means the text has ended, a stop before the word's end means it is no number,
    // and strtod also takes words such as "inf", which isfinite turns away.
    if (word.empty() || *stop != '\0' || !std::isfinite(value)) ok_ = false;
    at_ = end;
    return ok_ ? value : 0.0;
  }
  int32_t Integer() {
    const double v = Number();
    // Checked before the cast, since casting a double outside the int32_t range is undefined; a
    // fraction is cut off, so 2.7 reads as 2.
    if (v < -2147483648.0 || v > 2147483647.0) ok_ = false;
    return ok_ ? static_cast<int32_t>(v) : 0;
  }
  std::string Text() {
    const int32_t length = Integer();
    // Needs the blank after the length as well as the bytes: "8 USERSPEC" takes 1 + 8 more
    // characters once the 8 is read. The bytes may hold blanks, as in "11 Top Aquifer".
    if (!ok_ || length < 0 || at_ + 1 + static_cast<std::size_t>(length) > text_.size()) {
      ok_ = false;
      return {};
    }
    const std::string value(text_.substr(at_ + 1, static_cast<std::size_t>(length)));
    at_ += 1 + static_cast<std::size_t>(length);
    return value;
  }
  void Skip(int numbers) {
    for (int i = 0; i < numbers; ++i) Number();
  }
  void SkipTexts(int texts) {
    for (int i = 0; i < texts; ++i) Text();
  }

 private:
  std::string_view text_;
  std::size_t at_ = kHeader.size();
  bool ok_ = true;
};

}  // namespace

int32_t ModelSettings::FirstModelLayer(std::size_t u) const {
  int32_t layer = 1;
  for (std::size_t k = 0; k < u && k < units.size(); ++k) layer += units[k].ndiv;
  return layer;
}

std::optional<ModelSettings> ReadModelSettings(std::string_view text) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  Tokens in(text);
  ModelSettings s;
  const int32_t version = in.Integer();
  if (version > 1) in.SkipTexts(1);  // FileName
  s.nper = in.Integer();
  if (!in.ok() || s.nper < 1 || s.nper > kMaxTableEntries) return std::nullopt;
  in.Skip(3 * s.nper);  // PERLEN NSTP TSMULT
  const int32_t nlay = in.Integer();
  if (!in.ok() || nlay < 1 || nlay > kMaxTableEntries) return std::nullopt;
  for (int32_t u = 0; u < nlay; ++u) {
    UnitSettings unit;
    unit.name = in.Text();
    unit.simulated = in.Integer();
    in.Skip(1);  // AVEMETHOD
    unit.laycon = in.Integer();
    in.Skip(1);  // TRPY
    unit.ndiv = in.Integer();
    s.units.push_back(std::move(unit));
  }
  in.SkipTexts(3);  // PRNAME PRDATE PRDESC
  // packageOn is filled in the order of Package; the steady flags further down come in another
  // order, with EVT before GHB, so they are set by name.
  for (bool& on : s.packageOn) on = in.Integer() != 0;
  in.Skip(1);  // Solver
  if (version > 1) {
    const int32_t flag = in.Integer();
    const int32_t transport = in.Integer();
    s.transport = flag == 1 && (transport == 0 || transport == 1);
  }
  in.Skip(9);       // HDFLAG … CBFILE
  in.SkipTexts(2);  // HEADING1 HEADING2
  s.itmuni = in.Integer();
  in.SkipTexts(1);  // OPTION
  in.Skip(2);       // IAPART ISTRT
  s.hnoflo = in.Number();
  in.Skip(7);  // COMPACTBUD HDLIST DNLIST BUDGETLIST HDEXP DNEXP FLOWEXP
  s.steadyFlow = in.Integer() != 0;
  in.Skip(1);  // IBCFCB
  s.hdry = in.Number();
  in.Skip(5);  // IWDFLG WETFCT IWETIT IHDWET NRCHOP
  const auto steady = [&](Package p) { s.packageSteady[static_cast<int>(p)] = in.Integer() == 0; };
  steady(Package::RCH);
  steady(Package::RIV);
  steady(Package::WEL);
  steady(Package::DRN);
  steady(Package::EVT);
  in.Skip(1);  // NEVTOP
  steady(Package::GHB);
  if (version > 1) {
    in.Skip(4 + 7 + 10 + 9);  // the SOR, SIP, PCG and DE4 groups
    in.Skip(2);               // TRX_ISLAY1 TRX_ISLAY2
    s.isrow1 = in.Integer();
    s.isrow2 = in.Integer();
    s.iscol1 = in.Integer();
    s.iscol2 = in.Integer();
    in.Skip(4);  // TRX_NODISP TRX_DECAY TRX_DIFFUS TRX_INTRPL
    s.cnoflo = in.Number();
  }
  if (!in.ok()) return std::nullopt;
  return s;
}

}  // namespace qevhost
