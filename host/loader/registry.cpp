/*
 * Loads plug-in libraries and answers lookups over the records they registered. A load resolves
 * the path, opens the library, asks its entry point for the raw records and has them decoded; the
 * registry's own members change only once all of that has succeeded. Function names are indexed in
 * a map, while the other lookups scan the records in registration order, so in each case the
 * earliest match wins.
 */
#include "host/loader/registry.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "host/loader/record_decoder.h"
#include "platform/system/dynamic_library.h"

namespace qevhost {
namespace {

namespace fs = std::filesystem;

// Drops the library suffix: "vecstore.so" gives "vecstore" where the suffix is ".so". A name that
// is nothing but the suffix is kept whole, so the result is not empty.
std::string PluginName(const fs::path& path) {
  std::string name = path.filename().string();
  const std::string_view suffix = qev::kLibrarySuffix;
  if (name.size() > suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix.data(), suffix.size()) == 0)
    name.resize(name.size() - suffix.size());
  return name;
}

}  // namespace

std::string PluginRegistry::Load(const std::string& path) {
  std::error_code ec;
  const fs::path file = fs::absolute(path, ec);
  if (ec || !fs::is_regular_file(file, ec)) return "cannot load " + path + ": no such file";
  // Resolving links and dots lets the check below recognise one file reached by two different
  // paths.
  const std::string canonical = fs::weakly_canonical(file, ec).string();
  if (std::find(loadedPaths_.begin(), loadedPaths_.end(), canonical) != loadedPaths_.end())
    return "cannot load " + path + ": already loaded";

  const qev::Result<void*> opened = qev::OpenLibrary(file.string());
  if (!opened.ok())
    return "cannot load " + path + ": not a loadable library (" + opened.error + ")";
  void* handle = opened.value;
  auto get = reinterpret_cast<GetQEVFunctionsProc>(qev::LibrarySymbol(handle, "GetQEVFunctions"));
  if (get == nullptr) {
    qev::CloseLibrary(handle);
    return "cannot load " + path + ": no GetQEVFunctions";
  }
  int32_t count = 0;
  RegistrationEntry** list = nullptr;
  get(&count, &list);

  qev::Result<std::vector<Registration>> decoded =
      DecodeRegistrations(PluginName(file), count, list);
  // Nothing has been stored yet, so closing the library here leaves no record pointing into it.
  if (!decoded.ok()) {
    qev::CloseLibrary(handle);
    return "cannot load " + path + ": " + decoded.error;
  }
  std::vector<Registration>& taken = decoded.value;
  // The library stays loaded for the rest of the session: the host keeps
  // its records and calls its callbacks.
  loadedPaths_.push_back(canonical);
  for (Registration& r : taken) {
    // The index is taken before the push, so it is the position the record is about to get. An
    // index stays right when the vector grows, where a pointer would not. emplace keeps an
    // existing entry, so a repeated function name still finds the first one.
    if (const auto* f = std::get_if<FunctionInfo>(&r.record))
      functions_.emplace(f->name, registrations_.size());
    registrations_.push_back(std::move(r));
  }
  return {};
}

std::vector<std::string> PluginRegistry::LoadDirectory(const std::string& directory) {
  std::error_code ec;
  std::vector<fs::path> files;
  // A read error ends the loop and is reported alone, before any file is loaded.
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == qev::kLibrarySuffix) files.push_back(it->path());
  if (ec) return {"cannot read folder " + directory + ": " + ec.message()};
  // Directory order is unspecified; sorting fixes the registration order and with it which of two
  // equal names is found.
  std::sort(files.begin(), files.end());
  std::vector<std::string> failures;
  for (const fs::path& f : files) {
    std::string failure = Load(f.string());
    if (!failure.empty()) failures.push_back(std::move(failure));
  }
  return failures;
}

// The match is case-sensitive. The pointer leads into the vector, so a later load that adds
// records can invalidate it.
const FunctionInfo* PluginRegistry::FindFunction(std::string_view name) const {
  auto it = functions_.find(std::string(name));
  if (it == functions_.end()) return nullptr;
  return &std::get<FunctionInfo>(registrations_[it->second].record);
}

const ProjectTypeInfo* PluginRegistry::FindProjectType(std::string_view typeName) const {
  for (const Registration& r : registrations_)
    if (const auto* p = std::get_if<ProjectTypeInfo>(&r.record); p && p->projectType == typeName)
      return p;
  return nullptr;
}

const CommandInfo* PluginRegistry::FindCommand(std::string_view menuText) const {
  for (const Registration& r : registrations_)
    if (const auto* c = std::get_if<CommandInfo>(&r.record); c && c->menuText == menuText) return c;
  return nullptr;
}

const ExportInfo* PluginRegistry::FindExport(std::string_view projectType) const {
  for (const Registration& r : registrations_)
    if (const auto* e = std::get_if<ExportInfo>(&r.record); e && e->projectType == projectType)
      return e;
  return nullptr;
}

}  // namespace qevhost
