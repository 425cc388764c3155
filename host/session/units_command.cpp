// `units`: the length unit the charts and the map name on their axes, saved
// with the project; the time unit comes from the model's own record.
#include <algorithm>
#include <optional>

#include "host/core/host_state.h"
#include "host/core/project_actions.h"
#include "host/project_check/model_settings.h"
#include "host/session/session.h"

namespace qevhost {
namespace {

constexpr std::size_t kLongestUnit = 24;

// The limit counts bytes, not letters. Bytes from 0x80 up pass, so a UTF-8 unit such as "m³" is
// accepted and counts as 3; blanks, control characters, quotes and angle brackets are refused.
bool IsUnitText(const std::string& text) {
  return !text.empty() && text.size() <= kLongestUnit &&
         std::all_of(text.begin(), text.end(), [](char c) {
           // Where char is signed, a UTF-8 byte is negative and would fail the test against 0x80
           // without this cast.
           const auto u = static_cast<unsigned char>(c);
           return u >= 0x80 || (u > 0x20 && u < 0x7f && c != '"' && c != '<' && c != '>');
         });
}

void Describe(Session& s) {
  const ChartUnits units = ProjectChartUnits(s.host());
  s.out() << "units: length " << (units.length.empty() ? "none" : units.length) << " (charts say \""
          << LengthUnits(units) << "\"), time "
          << (units.time.empty() ? "undefined in the model's record" : units.time) << '\n';
}

void UnitsCommand(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  if (args.empty()) return Describe(s);
  if (args[0] != "length" || args.size() != 2)
    return s.Fail("units: units length UNIT|none (the time unit is the model's own, ITMUNI)");
  // The word "none" is stored as an empty unit, which is why the check below skips empty text.
  const std::string unit = args[1] == "none" ? std::string() : args[1];
  if (!unit.empty() && !IsUnitText(unit))
    return s.Fail("units: a length unit is a word of at most " + std::to_string(kLongestUnit) +
                  " characters, such as m or ft, not \"" + args[1] + "\"");
  // Compare before assigning: naming the unit already set must not mark the project as changed.
  if (s.host().lengthUnit() != unit) s.host().MarkProjectChanged();
  s.host().lengthUnit() = unit;
  Describe(s);
}

}  // namespace

// The length unit is filled in whatever happens. The time unit stays empty when no project is
// open, when its text cannot be had or when its settings cannot be read, and Describe then calls
// it undefined.
ChartUnits ProjectChartUnits(HostState& host) {
  ChartUnits units{host.lengthUnit(), {}};
  if (host.project().type == nullptr) return units;
  qev::Result<std::string> text;
  try {
    text = ExtensionText(host);
  } catch (...) {
    return units;  // a plug-in that throws is the next command's to report
  }
  if (!text.ok()) return units;
  if (const std::optional<ModelSettings> settings = ReadModelSettings(text.value))
    units.time = TimeUnitName(settings->itmuni);
  return units;
}

void AddUnitsCommand(std::vector<Command>& commands) {
  commands.push_back({"units", "units [length UNIT|none]",
                      "the length unit charts and maps name (saved); the time unit is the model's",
                      0, 2, false, &UnitsCommand});
}

}  // namespace qevhost
