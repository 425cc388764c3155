// What the host knows of its plug-ins: every registration record, decoded
// and copied when the plug-in was loaded, in registration order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "contract/registration.h"

namespace qevhost {

struct FunctionInfo {
  const FunctionDescriptor* descriptor = nullptr;  // the plug-in's own, valid while it is loaded
  std::string name;
  int32_t version = 0;
  int32_t flags = 0;
  FunctionCallback callback = nullptr;
  int32_t resultType = 0;
  std::vector<std::string> argumentNames;
  std::vector<int32_t> argumentTypes;  // declared arguments only
  int32_t extraArguments = 0;          // -1: any number of further arguments
  int32_t extraType = 0;               // their type, where extraArguments is -1
  bool noteIsNull = true;
  std::string note;
  std::string projectType;
};

struct CommandInfo {
  std::string name;
  std::string menuText;
  int32_t version = 0;
  int32_t flags = 0;
  int32_t options = 0;
  CommandCallback callback = nullptr;
};

struct ExportInfo {
  std::string name;
  std::string menuText;
  int32_t version = 0;
  int32_t flags = 0;
  int32_t options = 0;
  ExportCallback callback = nullptr;
  std::string projectType;
};

struct ProjectTypeInfo {
  std::string name;
  std::string projectType;
  int32_t version = 0;
  int32_t flags = 0;
  NewProjectCallback newProject = nullptr;
  EditProjectCallback editProject = nullptr;
  CloseProjectCallback closeProject = nullptr;
  SaveProjectCallback saveProject = nullptr;
  OpenProjectCallback openProject = nullptr;
};

struct Registration {
  std::string plugin;  // file name without ".so"
  int number = 0;      // from 1, within its plug-in
  std::variant<FunctionInfo, CommandInfo, ExportInfo, ProjectTypeInfo> record;
};

class PluginRegistry {
 public:
  PluginRegistry() = default;
  PluginRegistry(const PluginRegistry&) = delete;
  PluginRegistry& operator=(const PluginRegistry&) = delete;

  // Loads one plug-in file and takes its records; on failure returns a
  // one-line reason and keeps nothing of that file.
  std::string Load(const std::string& path);
  // Loads every "*.so" of a folder in name order; one reason line per file
  // that failed.
  std::vector<std::string> LoadDirectory(const std::string& directory);

  const std::vector<Registration>& registrations() const { return registrations_; }
  const FunctionInfo* FindFunction(std::string_view name) const;
  const ProjectTypeInfo* FindProjectType(std::string_view typeName) const;
  const CommandInfo* FindCommand(std::string_view menuText) const;
  const ExportInfo* FindExport(std::string_view projectType) const;

 private:
  std::vector<Registration> registrations_;
  std::vector<std::string> loadedPaths_;
  std::unordered_map<std::string, std::size_t> functions_;
};

// The registration record as `registrations` prints it.
std::string FormatRegistration(const Registration& registration);

}  // namespace qevhost
