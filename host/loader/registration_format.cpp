#include <string>

#include "host/loader/registry.h"

namespace qevhost {
namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

struct Formatter {
  std::string head;

  std::string operator()(const FunctionInfo& f) const {
    std::string args;
    for (std::size_t i = 0; i < f.argumentNames.size(); ++i) {
      if (i > 0) args += ", ";
      args += f.argumentNames[i] + ":" + std::to_string(f.argumentTypes[i]);
    }
    return head + "function " + Quoted(f.name) + " version=" + std::to_string(f.version) +
           " flags=" + std::to_string(f.flags) + " result=" + std::to_string(f.resultType) +
           " args=(" + args + ") extra=" + std::to_string(f.extraArguments) +
           " project=" + Quoted(f.projectType);
  }
  std::string operator()(const CommandInfo& c) const {
    return head + "command " + Quoted(c.name) + " menu=" + Quoted(c.menuText) +
           " version=" + std::to_string(c.version) + " flags=" + std::to_string(c.flags) +
           " options=" + std::to_string(c.options);
  }
  std::string operator()(const ExportInfo& e) const {
    return head + "export " + Quoted(e.name) + " menu=" + Quoted(e.menuText) +
           " version=" + std::to_string(e.version) + " flags=" + std::to_string(e.flags) +
           " options=" + std::to_string(e.options) + " project=" + Quoted(e.projectType);
  }
  std::string operator()(const ProjectTypeInfo& p) const {
    return head + "project " + Quoted(p.name) + " type=" + Quoted(p.projectType) +
           " version=" + std::to_string(p.version) + " flags=" + std::to_string(p.flags);
  }
};

}  // namespace

std::string FormatRegistration(const Registration& registration) {
  return std::visit(
      Formatter{registration.plugin + " " + std::to_string(registration.number) + " "},
      registration.record);
}

}  // namespace qevhost
