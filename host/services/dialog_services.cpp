// The host's own dialogs, answered from the session's queue (or asked at the
// prompt). Every dialog says what it shows and what it was answered.
#include <cstring>
#include <sstream>

#include "host/core/host_state.h"
#include "host/services/services.h"

namespace qevhost::services {
namespace {

// Item lists are outside input: a list without its null end is cut here.
constexpr int kMaxItems = 100000;

std::vector<std::string> Items(const char* const* items) {
  std::vector<std::string> out;
  if (items == nullptr) return out;
  for (int i = 0; i < kMaxItems && items[i] != nullptr; ++i) out.emplace_back(items[i]);
  return out;
}

std::string Text(const char* text) {
  return text ? text : "";
}

// The next answer, or one typed at the prompt; nullopt means cancelled.
std::optional<DialogAnswer> Answer(const std::string& question, DialogAnswer::Kind wanted) {
  HostState& state = HostState::Instance();
  if (auto queued = state.answers().Next()) {
    if (queued->kind == DialogAnswer::Cancel) return std::nullopt;
    if (queued->kind != wanted) {
      state.Say(std::string("dialog: the next answer is \"") + AnswerKindName(queued->kind) +
                "\", not \"" + AnswerKindName(wanted) + "\": cancelled");
      return std::nullopt;
    }
    return queued;
  }
  auto typed = state.answers().Ask(question);
  if (!typed) return std::nullopt;
  DialogAnswer a;
  a.kind = wanted;
  if (wanted == DialogAnswer::File) {
    if (typed->empty()) return std::nullopt;
    a.path = *typed;
  } else if (wanted == DialogAnswer::Ok) {
    if (*typed != "ok" && *typed != "OK" && *typed != "y") return std::nullopt;
  } else {
    std::istringstream in(*typed);
    int n;
    while (in >> n) a.positions.push_back(n);
    if (!in.eof() || (wanted == DialogAnswer::One && a.positions.size() != 1)) return std::nullopt;
  }
  return a;
}

bool InRange(const std::vector<int>& positions, std::size_t count) {
  for (int p : positions)
    if (p < 1 || static_cast<std::size_t>(p) > count) {
      HostState::Instance().Say("dialog: no item " + std::to_string(p) + " among " +
                                std::to_string(count) + ": cancelled");
      return false;
    }
  return true;
}

void ShowList(const std::vector<std::string>& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    HostState::Instance().Say("dialog:   " + std::to_string(i + 1) + ": " + items[i]);
}

}  // namespace

int32_t ChooseFile(int32_t host, const char* prompt, int32_t, const char* defaultName, int32_t,
                   char* path, int32_t size, const char* pattern, const char* description,
                   uint32_t) {
  HostState& state = HostState::Instance();
  state.trace().Call("ChooseFile(" + TraceText(prompt) + ", " + TraceText(defaultName) + ", " +
                     TraceText(pattern) + ")");
  if (!KnownHost(host, "ChooseFile") || path == nullptr || size <= 0) return 0;
  state.Say("dialog: ChooseFile \"" + Text(prompt) + "\" default \"" + Text(defaultName) +
            "\" filter \"" + Text(pattern) + "\" (" + Text(description) + ")");
  const auto answer = Answer("file> ", DialogAnswer::File);
  if (!answer) {
    state.Say("dialog: cancelled");
    return 0;
  }
  if (answer->path.size() >= static_cast<std::size_t>(size)) {
    state.Say("dialog: the path has " + std::to_string(answer->path.size()) +
              " characters, the dialog takes at most " + std::to_string(size - 1) + ": cancelled");
    return 0;
  }
  std::memcpy(path, answer->path.c_str(), answer->path.size() + 1);
  state.Say("dialog: chose " + answer->path);
  return 1;
}

int32_t AskOkCancel(int32_t host, const char* question) {
  HostState& state = HostState::Instance();
  state.trace().Call("AskOkCancel(" + TraceText(question) + ")");
  if (!KnownHost(host, "AskOkCancel")) return 0;
  state.Say("dialog: AskOkCancel \"" + Text(question) + "\"");
  const bool ok = Answer("ok/cancel> ", DialogAnswer::Ok).has_value();
  state.Say(ok ? "dialog: ok" : "dialog: cancelled");
  return ok ? 1 : 0;
}

int32_t ChooseOneItem(int32_t host, const char* const* items, const char* title,
                      const char* prompt) {
  HostState& state = HostState::Instance();
  state.trace().Call("ChooseOneItem(" + TraceText(title) + ", " + TraceText(prompt) + ")");
  if (!KnownHost(host, "ChooseOneItem")) return -1;
  const std::vector<std::string> list = Items(items);
  state.Say("dialog: ChooseOneItem \"" + Text(title) + "\" \"" + Text(prompt) + "\"");
  ShowList(list);
  const auto answer = Answer("item> ", DialogAnswer::One);
  if (!answer || answer->positions.size() != 1 || !InRange(answer->positions, list.size())) {
    state.Say("dialog: cancelled");
    return -1;
  }
  const int chosen = answer->positions.front();
  state.Say("dialog: chose " + std::to_string(chosen) + ": " + list[chosen - 1]);
  return chosen - 1;
}

int32_t ChooseItems(int32_t host, const char* const* items, const char* title, const char* prompt,
                    int32_t* count, int32_t** indices) {
  HostState& state = HostState::Instance();
  state.trace().Call("ChooseItems(" + TraceText(title) + ", " + TraceText(prompt) + ")");
  if (!KnownHost(host, "ChooseItems") || count == nullptr || indices == nullptr) return 0;
  const std::vector<std::string> list = Items(items);
  state.Say("dialog: ChooseItems \"" + Text(title) + "\" \"" + Text(prompt) + "\"");
  ShowList(list);
  const auto answer = Answer("items> ", DialogAnswer::Items);
  if (!answer || !InRange(answer->positions, list.size())) {
    state.Say("dialog: cancelled");
    return 0;
  }
  const std::size_t n = answer->positions.size();
  auto* chosen = static_cast<int32_t*>(
      state.memory().Allocate(static_cast<int32_t>((n == 0 ? 1 : n) * sizeof(int32_t))));
  if (chosen == nullptr) return 0;
  std::string said = "dialog: chose";
  for (std::size_t i = 0; i < n; ++i) {
    chosen[i] = answer->positions[i] - 1;
    said += " " + std::to_string(answer->positions[i]);
  }
  state.Say(n == 0 ? "dialog: chose nothing" : said);
  *count = static_cast<int32_t>(n);
  *indices = chosen;
  return 1;
}

}  // namespace qevhost::services
