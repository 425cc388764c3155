// `no-values`: the values the models write where a block has none, which the
// charts and `data` then take as no value.
#include <cerrno>
#include <cstdlib>

#include "host/core/host_state.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Reads the whole `no-values` line into local variables and replaces the host's setting only once
// every argument has been accepted, so a bad one leaves the old setting in force. With no
// arguments nothing is changed. Either way the setting now in force is printed.
constexpr char kDigits[] = "digits=";

void NoValuesCommand(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  NoValues& noValues = s.host().noValues();
  if (!args.empty()) {
    std::vector<double> values;
    // Digits left out mean the default, not the number given in an earlier command.
    int digits = NoValues::kDefaultDigits;
    for (const std::string& a : args) {
      errno = 0;
      char* end = nullptr;
      if (a.starts_with(kDigits)) {
        // sizeof counts the closing zero, so one is taken off to land just after the "=". An `end`
        // still at that place means no number followed, as in a bare "digits=".
        const long d = std::strtol(a.c_str() + sizeof kDigits - 1, &end, 10);
        if (*end != '\0' || end == a.c_str() + sizeof kDigits - 1 || d < 1 || d > 15)
          return s.Fail("no-values: digits= takes a whole number from 1 to 15, not " +
                        qev::QuotedPlain(a));
        digits = static_cast<int>(d);
        continue;
      }
      // Only a lone "none" clears the list; beside other arguments it is refused as not a number.
      if (a == "none" && args.size() == 1) break;
      const double v = std::strtod(a.c_str(), &end);
      if (a.empty() || *end != '\0' || errno == ERANGE)
        return s.Fail("no-values takes numbers, digits=N or none, not " + qev::QuotedPlain(a));
      values.push_back(v);
    }
    noValues = NoValues(std::move(values), digits);
  }
  s.out() << "no-values: " << noValues.Describe() << '\n';
}

}  // namespace

void AddNoValueCommand(std::vector<Command>& commands) {
  commands.push_back({"no-values", "no-values [VALUE ... [digits=N] | none]",
                      "the values charts and data take as no value (HNOFLO, HDRY, TRX_CNOFLO)", 0,
                      -1, false, &NoValuesCommand});
}

}  // namespace qevhost
