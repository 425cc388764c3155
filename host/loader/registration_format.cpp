/*
 * Renders one registration as a single text: plug-in name, number within the plug-in, then the
 * fields of whichever record kind it holds. The variant picks the matching overload of the
 * visitor, so a new record kind needs an overload here before it compiles.
 */
#include <string>

#include "host/loader/registry.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// `head` is the part common to all kinds, including its trailing space, for example "vecstore 1 ".
struct Formatter {
  std::string head;

  std::string operator()(const FunctionInfo& f) const {
    std::string args;
    // Joins name and numeric type with commas between, so two arguments give "Index:32, Value:48"
    // and none give an empty pair of parentheses. Both vectors have equal length because the
    // decoder fills them together.
    for (std::size_t i = 0; i < f.argumentNames.size(); ++i) {
      if (i > 0) args += ", ";
      args += f.argumentNames[i] + ":" + std::to_string(f.argumentTypes[i]);
    }
    return head + "function " + qev::QuotedPlain(f.name) + " version=" + std::to_string(f.version) +
           " flags=" + std::to_string(f.flags) + " result=" + std::to_string(f.resultType) +
           " args=(" + args + ") extra=" + std::to_string(f.extraArguments) +
           " project=" + qev::QuotedPlain(f.projectType);
  }
  std::string operator()(const CommandInfo& c) const {
    return head + "command " + qev::QuotedPlain(c.name) + " menu=" + qev::QuotedPlain(c.menuText) +
           " version=" + std::to_string(c.version) + " flags=" + std::to_string(c.flags) +
           " options=" + std::to_string(c.options);
  }
  std::string operator()(const ExportInfo& e) const {
    return head + "export " + qev::QuotedPlain(e.name) + " menu=" + qev::QuotedPlain(e.menuText) +
           " version=" + std::to_string(e.version) + " flags=" + std::to_string(e.flags) +
           " options=" + std::to_string(e.options) + " project=" + qev::QuotedPlain(e.projectType);
  }
  std::string operator()(const ProjectTypeInfo& p) const {
    return head + "project " + qev::QuotedPlain(p.name) +
           " type=" + qev::QuotedPlain(p.projectType) + " version=" + std::to_string(p.version) +
           " flags=" + std::to_string(p.flags);
  }
};

}  // namespace

std::string FormatRegistration(const Registration& registration) {
  return std::visit(
      Formatter{registration.plugin + " " + std::to_string(registration.number) + " "},
      registration.record);
}

}  // namespace qevhost
