/*
 * Turns the words of a `call` command into typed values and calls a plug-in function with them.
 * The function is bound first, then the number of literals is checked, then each literal is
 * converted to the type the binding gives for its position. The first misfit returns an error, so
 * the plug-in runs only when every argument fits.
 */
#include "host/session/literal_call.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "host/core/host_environment.h"
#include "host/core/host_state.h"
#include "host/expr/plugin_function.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// strtod sets errno only on trouble, so it is cleared first. The whole text must be used up: "12x"
// fails at the x, "1e400" fails on range, and "inf" fails as not finite.
bool ParseReal(const std::string& text, double& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0' && errno != ERANGE && std::isfinite(value);
}

// Counts from 1 for the reader and adds the declared name if there is one; further arguments can
// lie past the end of the names.
std::string ArgumentName(const FunctionInfo& f, std::size_t i) {
  return "argument " + std::to_string(i + 1) +
         (i < f.argumentNames.size() ? " (" + f.argumentNames[i] + ")" : std::string());
}

}  // namespace

qev::Result<Value> CallWithLiterals(HostState& host, const FunctionInfo& f,
                                    const std::vector<std::string>& literals) {
  qev::Result<Value> out;
  std::string problem;
  const auto bound =
      BindPluginFunction(f.name, FunctionTarget{f.descriptor, TheHostHandle}, &problem);
  if (!bound) return out.error = f.name + ": " + problem, out;
  if (!bound->AcceptsArgumentCount(literals.size()) || literals.size() > 32767)
    return out.error = f.name + " takes " + std::to_string(f.argumentTypes.size()) +
                       (bound->takesFurtherArguments ? " or more" : "") + " arguments, not " +
                       std::to_string(literals.size()),
           out;
  std::vector<Value> arguments;
  for (std::size_t i = 0; i < literals.size(); ++i) {
    const int32_t type = bound->TypeOfArgument(i);
    if (type == TextValue) {
      arguments.push_back(Value::Text(literals[i]));
      continue;
    }
    double v = 0.0;
    const bool number = ParseReal(literals[i], v);
    if (type == RealValue && number) {
      // An integer may be written as any whole number, so "3.0" and "1e3" pass while "2.5" and
      // "3000000000" do not. The range test has to come before the cast, which is undefined for a
      // value outside int32_t.
      arguments.push_back(Value::Real(v));
    } else if (type == IntegerValue && number && v == std::trunc(v) && v >= INT32_MIN &&
               v <= INT32_MAX) {
      arguments.push_back(Value::Integer(static_cast<int32_t>(v)));
    } else {
      return out.error = f.name + ": " + ArgumentName(f, i) + " wants " +
                         (type == RealValue ? "a number" : "an integer") + ", not " +
                         qev::QuotedPlain(literals[i]),
             out;
    }
  }
  HostEnvironment environment(host);
  out.value = CallPluginFunction(*bound, arguments, environment);
  return out;
}

}  // namespace qevhost
