/*
 * Decodes a plug-in's raw entry list into Registration values that the registry can own. The entry
 * point checks the count and the list, then takes each entry in turn, reads its name and lets its
 * kind pick one of four decoders. Those copy the plain fields first and check afterwards, and the
 * strings they keep pass through one bounded reader. The first refusal ends the whole decode and
 * carries the record's number, so a caller gets every record or none.
 */
#include "host/loader/record_decoder.h"

#include <cstring>

#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// Longest text the host takes from a record; a longer one is garbage.
constexpr std::size_t kMaxRecordText = 4096;
// Most declared arguments of one function.
constexpr int kMaxArguments = 256;

// Copies a plug-in string into `out` without reading more than 4097 bytes of it. Where null is
// allowed, a null succeeds and leaves `out` as it was, which is empty for the fresh info structs
// passed here.
qev::Status Text(const char* text, bool nullAllowed, const char* what, std::string& out) {
  if (text == nullptr) {
    if (nullAllowed) return {};
    return qev::Refused(std::string(what) + " is null");
  }
  // Looking one byte past the limit tells a text that just fits from one that is too long: 4096
  // characters give 4096 and pass, 5000 give 4097 and are refused.
  const std::size_t length = strnlen(text, kMaxRecordText + 1);
  if (length > kMaxRecordText)
    return qev::Refused(std::string(what) + " is not a text (no end within 4096 bytes)");
  out.assign(text, length);
  return {};
}

bool KnownType(int32_t type) {
  return type == IntegerValue || type == RealValue || type == TextValue;
}

// On a refusal `f` is left partly filled; the caller then gives up the whole record.
qev::Status DecodeFunction(const FunctionDescriptor& d, FunctionInfo& f) {
  // Stays a pointer into the plug-in's memory, unlike the strings and argument lists, which are
  // copied.
  f.descriptor = &d;
  f.version = d.version;
  f.flags = d.flags;
  f.callback = d.callback;
  f.resultType = d.resultType;
  f.extraArguments = d.extraArguments;
  // Decoded ahead of the other checks because their messages quote the name.
  if (qev::Status text = Text(d.name, false, "function name", f.name); !text.ok()) return text;
  if (d.callback == nullptr)
    return qev::Refused("function " + qev::QuotedPlain(f.name) + " has no callback");
  if (!KnownType(d.resultType))
    return qev::Refused("function " + qev::QuotedPlain(f.name) + " has result type " +
                        std::to_string(d.resultType));
  // Must come before the loop, since this count decides how far the plug-in's arrays are read. 256
  // passes, 257 is refused.
  if (d.argumentCount < 0 || d.argumentCount > kMaxArguments)
    return qev::Refused("function " + qev::QuotedPlain(f.name) + " declares " +
                        std::to_string(d.argumentCount) + " arguments");
  if (d.extraArguments != 0 && d.extraArguments != -1)
    return qev::Refused("function " + qev::QuotedPlain(f.name) + " has extraArguments " +
                        std::to_string(d.extraArguments));
  // A function without declared arguments may leave both arrays null.
  if (d.argumentCount > 0 && (d.argumentNames == nullptr || d.argumentTypes == nullptr))
    return qev::Refused("function " + qev::QuotedPlain(f.name) + " has no argument arrays");
  for (int i = 0; i < d.argumentCount; ++i) {
    std::string name;
    if (qev::Status text = Text(d.argumentNames[i], false, "argument name", name); !text.ok())
      return text;
    if (!KnownType(d.argumentTypes[i]))
      return qev::Refused("function " + qev::QuotedPlain(f.name) + " argument " +
                          std::to_string(i + 1) + " has type " +
                          std::to_string(d.argumentTypes[i]));
    f.argumentNames.push_back(std::move(name));
    f.argumentTypes.push_back(d.argumentTypes[i]);
  }
  // The type of the further arguments sits one past the declared ones: with two declared arguments
  // it is argumentTypes[2]. The null test is repeated because the earlier one does not apply when
  // argumentCount is 0.
  if (d.extraArguments == -1) {
    if (d.argumentTypes == nullptr || !KnownType(d.argumentTypes[d.argumentCount]))
      return qev::Refused("function " + qev::QuotedPlain(f.name) +
                          " has no type for its further arguments");
    f.extraType = d.argumentTypes[d.argumentCount];
  }
  // Keeps a null note apart from an empty one, as both leave `note` empty.
  f.noteIsNull = d.note == nullptr;
  if (qev::Status note = Text(d.note, true, "note", f.note); !note.ok()) return note;
  return Text(d.projectType, true, "project type", f.projectType);
}

// The command's name is not set here; it comes from the entry and the caller has already stored
// it.
qev::Status DecodeCommand(const CommandDescriptor& d, CommandInfo& c) {
  c.version = d.version;
  c.flags = d.flags;
  c.options = d.options;
  c.callback = d.callback;
  if (qev::Status text = Text(d.menuText, false, "menu text", c.menuText); !text.ok()) return text;
  if (d.callback == nullptr)
    return qev::Refused("command " + qev::QuotedPlain(c.menuText) + " has no callback");
  return {};
}

// Unlike a function, an export must have a project type: null is refused, though an empty text
// passes.
qev::Status DecodeExport(const ExportDescriptor& d, ExportInfo& e) {
  e.version = d.version;
  e.flags = d.flags;
  e.options = d.options;
  e.callback = d.callback;
  if (qev::Status text = Text(d.menuText, false, "menu text", e.menuText); !text.ok()) return text;
  if (d.callback == nullptr)
    return qev::Refused("export " + qev::QuotedPlain(e.menuText) + " has no callback");
  return Text(d.projectType, false, "project type", e.projectType);
}

qev::Status DecodeProjectType(const ProjectTypeDescriptor& d, ProjectTypeInfo& p) {
  p.version = d.version;
  p.flags = d.flags;
  p.newProject = d.newProject;
  p.editProject = d.editProject;
  p.closeProject = d.closeProject;
  p.saveProject = d.saveProject;
  p.openProject = d.openProject;
  if (qev::Status text = Text(d.projectType, false, "project type", p.projectType); !text.ok())
    return text;
  // editProject is not among the required callbacks, so it can be null in a decoded record and
  // must be tested before use.
  if (d.newProject == nullptr || d.closeProject == nullptr || d.saveProject == nullptr ||
      d.openProject == nullptr)
    return qev::Refused("project type " + qev::QuotedPlain(p.projectType) + " lacks a callback");
  return {};
}

}  // namespace

qev::Result<std::vector<Registration>> DecodeRegistrations(const std::string& plugin, int32_t count,
                                                           RegistrationEntry** list) {
  // Both tests come before the list is touched: the count bounds the loop below, and a null list
  // is accepted only with a count of 0, which gives an empty result.
  if (count < 0 || count > MaxRegistrations)
    return qev::Refused("GetQEVFunctions gave a count of " + std::to_string(count));
  if (count > 0 && list == nullptr)
    return qev::Refused("GetQEVFunctions gave " + std::to_string(count) + " records but no list");
  qev::Result<std::vector<Registration>> decoded;
  for (int32_t i = 0; i < count; ++i) {
    const std::string where = "record " + std::to_string(i + 1) + ": ";
    const RegistrationEntry* entry = list[i];
    if (entry == nullptr) return qev::Refused(where + "null");
    // Checked once here because each case below dereferences it.
    if (entry->descriptor == nullptr) return qev::Refused(where + "no descriptor");
    Registration r;
    r.plugin = plugin;
    r.number = i + 1;
    std::string name;
    // The outcome is held rather than returned, so that a bad name leaves through the shared exit
    // below with the record number in front. An unknown kind replaces it with its own message.
    qev::Status status = Text(entry->name, false, "entry name", name);
    switch (entry->kind) {
      case FunctionKind: {
        // The entry's name is checked but not kept for a function; FunctionInfo takes its name
        // from the descriptor.
        FunctionInfo f;
        // The kind alone decides which struct the untyped descriptor is read as, so a new kind
        // needs a case with the matching cast.
        if (status.ok())
          status = DecodeFunction(*static_cast<const FunctionDescriptor*>(entry->descriptor), f);
        r.record = std::move(f);
        break;
      }
      case CommandKind: {
        CommandInfo c;
        c.name = name;
        if (status.ok())
          status = DecodeCommand(*static_cast<const CommandDescriptor*>(entry->descriptor), c);
        r.record = std::move(c);
        break;
      }
      case ExportKind: {
        ExportInfo e;
        e.name = name;
        if (status.ok())
          status = DecodeExport(*static_cast<const ExportDescriptor*>(entry->descriptor), e);
        r.record = std::move(e);
        break;
      }
      case ProjectKind: {
        ProjectTypeInfo p;
        p.name = name;
        if (status.ok())
          status =
              DecodeProjectType(*static_cast<const ProjectTypeDescriptor*>(entry->descriptor), p);
        r.record = std::move(p);
        break;
      }
      default:
        status = qev::Refused("unknown record kind " + std::to_string(entry->kind));
    }
    // Leaves before the push, so a half-decoded record never reaches the result.
    if (!status.ok()) return qev::Refused(where + status.error);
    decoded.value.push_back(std::move(r));
  }
  return decoded;
}

}  // namespace qevhost
