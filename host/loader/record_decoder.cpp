#include "host/loader/record_decoder.h"

#include <cstring>

#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Longest text the host takes from a record; a longer one is garbage.
constexpr std::size_t kMaxRecordText = 4096;
// Most declared arguments of one function.
constexpr int kMaxArguments = 256;

bool Text(const char* text, bool nullAllowed, const char* what, std::string& out,
          std::string& reason) {
  if (text == nullptr) {
    if (nullAllowed) return true;
    reason = std::string(what) + " is null";
    return false;
  }
  const std::size_t length = strnlen(text, kMaxRecordText + 1);
  if (length > kMaxRecordText) {
    reason = std::string(what) + " is not a text (no end within 4096 bytes)";
    return false;
  }
  out.assign(text, length);
  return true;
}

bool KnownType(int32_t type) {
  return type == IntegerValue || type == RealValue || type == TextValue;
}

bool DecodeFunction(const FunctionDescriptor& d, FunctionInfo& f, std::string& reason) {
  f.descriptor = &d;
  f.version = d.version;
  f.flags = d.flags;
  f.callback = d.callback;
  f.resultType = d.resultType;
  f.extraArguments = d.extraArguments;
  if (!Text(d.name, false, "function name", f.name, reason)) return false;
  if (d.callback == nullptr)
    return reason = "function " + qev::QuotedPlain(f.name) + " has no callback", false;
  if (!KnownType(d.resultType))
    return reason = "function " + qev::QuotedPlain(f.name) + " has result type " +
                    std::to_string(d.resultType),
           false;
  if (d.argumentCount < 0 || d.argumentCount > kMaxArguments)
    return reason = "function " + qev::QuotedPlain(f.name) + " declares " +
                    std::to_string(d.argumentCount) + " arguments",
           false;
  if (d.extraArguments != 0 && d.extraArguments != -1)
    return reason = "function " + qev::QuotedPlain(f.name) + " has extraArguments " +
                    std::to_string(d.extraArguments),
           false;
  if (d.argumentCount > 0 && (d.argumentNames == nullptr || d.argumentTypes == nullptr))
    return reason = "function " + qev::QuotedPlain(f.name) + " has no argument arrays", false;
  for (int i = 0; i < d.argumentCount; ++i) {
    std::string name;
    if (!Text(d.argumentNames[i], false, "argument name", name, reason)) return false;
    if (!KnownType(d.argumentTypes[i]))
      return reason = "function " + qev::QuotedPlain(f.name) + " argument " +
                      std::to_string(i + 1) + " has type " + std::to_string(d.argumentTypes[i]),
             false;
    f.argumentNames.push_back(std::move(name));
    f.argumentTypes.push_back(d.argumentTypes[i]);
  }
  if (d.extraArguments == -1) {
    if (d.argumentTypes == nullptr || !KnownType(d.argumentTypes[d.argumentCount]))
      return reason =
                 "function " + qev::QuotedPlain(f.name) + " has no type for its further arguments",
             false;
    f.extraType = d.argumentTypes[d.argumentCount];
  }
  f.noteIsNull = d.note == nullptr;
  return Text(d.note, true, "note", f.note, reason) &&
         Text(d.projectType, true, "project type", f.projectType, reason);
}

bool DecodeCommand(const CommandDescriptor& d, CommandInfo& c, std::string& reason) {
  c.version = d.version;
  c.flags = d.flags;
  c.options = d.options;
  c.callback = d.callback;
  if (!Text(d.menuText, false, "menu text", c.menuText, reason)) return false;
  if (d.callback == nullptr)
    return reason = "command " + qev::QuotedPlain(c.menuText) + " has no callback", false;
  return true;
}

bool DecodeExport(const ExportDescriptor& d, ExportInfo& e, std::string& reason) {
  e.version = d.version;
  e.flags = d.flags;
  e.options = d.options;
  e.callback = d.callback;
  if (!Text(d.menuText, false, "menu text", e.menuText, reason)) return false;
  if (d.callback == nullptr)
    return reason = "export " + qev::QuotedPlain(e.menuText) + " has no callback", false;
  return Text(d.projectType, false, "project type", e.projectType, reason);
}

bool DecodeProjectType(const ProjectTypeDescriptor& d, ProjectTypeInfo& p, std::string& reason) {
  p.version = d.version;
  p.flags = d.flags;
  p.newProject = d.newProject;
  p.editProject = d.editProject;
  p.closeProject = d.closeProject;
  p.saveProject = d.saveProject;
  p.openProject = d.openProject;
  if (!Text(d.projectType, false, "project type", p.projectType, reason)) return false;
  if (d.newProject == nullptr || d.closeProject == nullptr || d.saveProject == nullptr ||
      d.openProject == nullptr)
    return reason = "project type " + qev::QuotedPlain(p.projectType) + " lacks a callback", false;
  return true;
}

}  // namespace

bool DecodeRegistrations(const std::string& plugin, int32_t count, RegistrationEntry** list,
                         std::vector<Registration>& out, std::string& reason) {
  if (count < 0 || count > MaxRegistrations) {
    reason = "GetQEVFunctions gave a count of " + std::to_string(count);
    return false;
  }
  if (count > 0 && list == nullptr) {
    reason = "GetQEVFunctions gave " + std::to_string(count) + " records but no list";
    return false;
  }
  std::vector<Registration> decoded;
  for (int32_t i = 0; i < count; ++i) {
    const std::string where = "record " + std::to_string(i + 1) + ": ";
    const RegistrationEntry* entry = list[i];
    if (entry == nullptr) return reason = where + "null", false;
    if (entry->descriptor == nullptr) return reason = where + "no descriptor", false;
    Registration r;
    r.plugin = plugin;
    r.number = i + 1;
    std::string name;
    bool ok = Text(entry->name, false, "entry name", name, reason);
    switch (entry->kind) {
      case FunctionKind: {
        FunctionInfo f;
        ok = ok &&
             DecodeFunction(*static_cast<const FunctionDescriptor*>(entry->descriptor), f, reason);
        r.record = std::move(f);
        break;
      }
      case CommandKind: {
        CommandInfo c;
        c.name = name;
        ok = ok &&
             DecodeCommand(*static_cast<const CommandDescriptor*>(entry->descriptor), c, reason);
        r.record = std::move(c);
        break;
      }
      case ExportKind: {
        ExportInfo e;
        e.name = name;
        ok =
            ok && DecodeExport(*static_cast<const ExportDescriptor*>(entry->descriptor), e, reason);
        r.record = std::move(e);
        break;
      }
      case ProjectKind: {
        ProjectTypeInfo p;
        p.name = name;
        ok = ok && DecodeProjectType(*static_cast<const ProjectTypeDescriptor*>(entry->descriptor),
                                     p, reason);
        r.record = std::move(p);
        break;
      }
      default:
        reason = "unknown record kind " + std::to_string(entry->kind);
        ok = false;
    }
    if (!ok) return reason = where + reason, false;
    decoded.push_back(std::move(r));
  }
  out.insert(out.end(), std::make_move_iterator(decoded.begin()),
             std::make_move_iterator(decoded.end()));
  return true;
}

}  // namespace qevhost
