// The host's own dialogs, answered from the session's queue (or asked at the
// prompt). Every dialog says what it shows and what it was answered.
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <variant>

#include "host/core/host_state.h"
#include "host/services/services.h"
#include "platform/system/quoting.h"

namespace qevhost::services {
namespace {

// Item lists are outside input: a list without its null end is cut here.
constexpr int kMaxItems = 100000;

// Copies the texts, so the caller's array isn't read again after this. A null array gives an empty
// list, for which OutOfRange then refuses any number.
std::vector<std::string> Items(const char* const* items) {
  std::vector<std::string> out;
  if (items == nullptr) return out;
  for (int i = 0; i < kMaxItems && items[i] != nullptr; ++i) out.emplace_back(items[i]);
  return out;
}

// A std::string can't be built from a null pointer, and the extensions may leave a text out.
std::string Text(const char* text) {
  return text ? text : "";
}

// Empty when an answer can be taken, else why not.
using AnswerCheck = std::function<std::string(const DialogAnswer&)>;

// Blanks inside the text are kept, so a path with spaces survives. Once a first non-blank is
// found, a last one exists too and the length can't go wrong.
std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// A typed reply as an answer of `wanted`, or why it is not one.
std::variant<DialogAnswer, std::string> Parse(const std::string& typed, DialogAnswer::Kind wanted) {
  DialogAnswer a;
  a.kind = wanted;
  // The path is taken as it is; whether it fits and exists is left to the dialog's own check.
  if (wanted == DialogAnswer::File) {
    a.path = typed;
    return a;
  }
  // No "cancel" here, because Answer handles that word before it parses a reply.
  if (wanted == DialogAnswer::Ok) {
    if (typed == "ok" || typed == "OK" || typed == "y" || typed == "yes") return a;
    return std::string("type ok, or cancel");
  }
  std::istringstream in(typed);
  int n;
  while (in >> n) a.positions.push_back(n);
  // Reading stops at the first thing that isn't a number, and the stream is then short of its end.
  // "1 3" gives two positions, while "1 3 x" and "1,3" are refused.
  if (!in.eof()) return qev::QuotedPlain(typed) + " is not a list of item numbers";
  if (wanted == DialogAnswer::One && a.positions.size() != 1)
    return std::string("type one item number");
  return a;
}

// The next queued answer, or one typed at the prompt; nullopt means
// cancelled. In a script a dialog with no fitting answer fails its command.
std::optional<DialogAnswer> Answer(const std::string& dialog, const std::string& question,
                                   DialogAnswer::Kind wanted, const AnswerCheck& check,
                                   const std::string& shownDefault = {}) {
  HostState& state = HostState::Instance();
  DialogAnswers& answers = state.answers();
  const std::string kind = AnswerKindName(wanted);
  // A queued answer goes before the prompt and gets a single try: if it doesn't fit, the dialog is
  // cancelled rather than asked again.
  if (const DialogAnswer* queued = answers.Peek()) {
    // A queued cancel is a proper answer: it is used up and nothing is refused. Its kind never
    // equals the wanted one, so it has to be tested before the mismatch below.
    if (queued->kind == DialogAnswer::Cancel) {
      answers.Next();
      return std::nullopt;
    }
    if (queued->kind != wanted) {
      // Left queued: the session reports it as unused.
      const std::string why = "the next answer is " +
                              qev::QuotedPlain(AnswerKindName(queued->kind)) + ", not " +
                              qev::QuotedPlain(kind);
      state.Say("dialog: " + why + ": cancelled");
      answers.Refuse("the " + dialog + " dialog was cancelled: " + why);
      return std::nullopt;
    }
    // Taken off the queue before the check, so an answer of the right kind with a bad value is
    // used up, unlike one of the wrong kind.
    DialogAnswer a = *answers.Next();
    if (const std::string why = check(a); !why.empty()) {
      state.Say("dialog: " + why + ": cancelled");
      answers.Refuse("the " + dialog + " dialog was cancelled: " + why);
      return std::nullopt;
    }
    return a;
  }
  // With nobody to ask, waiting would never end, so the dialog is cancelled and the refusal tells
  // the script's writer which answer line to add.
  if (!answers.CanAsk()) {
    state.Say("dialog: no answer queued: cancelled");
    answers.Refuse("the " + dialog +
                   " dialog was cancelled: no answer was queued for it (write \"answer " + kind +
                   " ...\" on the line before the command)");
    return std::nullopt;
  }
  // The question must end in "> ", as those two characters are cut off to put the default in.
  // "file> " with default a.txt becomes "file [a.txt]> ".
  const std::string shown =
      shownDefault.empty() ? question
                           : question.substr(0, question.size() - 2) + " [" + shownDefault + "]> ";
  // Leaves only with an answer that passed both Parse and check, or with a cancel; each bad reply
  // gets its reason and another try.
  for (;;) {
    const auto typed = answers.Ask(shown);
    if (!typed) return std::nullopt;
    std::string reply = Trimmed(*typed);
    if (reply == "cancel") return std::nullopt;
    // An empty reply takes the default, which then goes through Parse and check like typed text,
    // so a default file that doesn't exist is refused too.
    if (reply.empty()) {
      if (shownDefault.empty()) {
        state.Say("dialog: type an answer, or cancel");
        continue;
      }
      reply = shownDefault;
    }
    auto parsed = Parse(reply, wanted);
    if (const auto* why = std::get_if<std::string>(&parsed)) {
      state.Say("dialog: " + *why + ", or cancel");
      continue;
    }
    DialogAnswer a = std::get<DialogAnswer>(std::move(parsed));
    if (const std::string why = check(a); !why.empty()) {
      state.Say("dialog: " + why + "; try again, or cancel");
      continue;
    }
    return a;
  }
}

// Item numbers outside the list: empty when all are in it.
std::string OutOfRange(const std::vector<int>& positions, std::size_t count) {
  // Positions count from 1. The test below 1 comes first because a 0 would pass the comparison
  // with count. An empty list gets its own wording.
  for (int p : positions)
    if (p < 1 || static_cast<std::size_t>(p) > count)
      return count == 0 ? "no item " + std::to_string(p) + ": the list is empty"
                        : "no item " + std::to_string(p) + " among " + std::to_string(count);
  return {};
}

void ShowList(const std::vector<std::string>& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    HostState::Instance().Say("dialog:   " + std::to_string(i + 1) + ": " + items[i]);
}

}  // namespace

// Returns 1 with the path written, or 0 with the caller's buffer untouched. The call is traced
// before the arguments are tested, so a rejected one shows in the trace as well.
int32_t ChooseFile(int32_t host, const char* prompt, int32_t, const char* defaultName, int32_t,
                   char* path, int32_t size, const char* pattern, const char* description,
                   uint32_t) {
  HostState& state = HostState::Instance();
  state.trace().Call("ChooseFile(" + TraceText(prompt) + ", " + TraceText(defaultName) + ", " +
                     TraceText(pattern) + ")");
  if (!KnownHost(host, "ChooseFile") || path == nullptr || size <= 0) return 0;
  state.Say("dialog: ChooseFile " + qev::QuotedPlain(Text(prompt)) + " default " +
            qev::QuotedPlain(Text(defaultName)) + " filter " + qev::QuotedPlain(Text(pattern)) +
            " (" + Text(description) + ")");
  // Every file dialog of the extensions opens a file: the host takes only one that is there.
  const auto fits = [size](const DialogAnswer& a) -> std::string {
    // The null end needs a place too: a buffer of 260 takes at most 259 characters. The copy
    // further down relies on this limit.
    if (a.path.size() >= static_cast<std::size_t>(size))
      return "the path has " + std::to_string(a.path.size()) +
             " characters, the dialog takes at most " + std::to_string(size - 1);
    // With an error code, the file system calls don't throw; a path that can't be examined counts
    // as not found.
    std::error_code ec;
    if (!std::filesystem::exists(a.path, ec))
      return a.path + ": file not found; check the file name";
    if (std::filesystem::is_directory(a.path, ec)) return a.path + " is a folder, not a file";
    return {};
  };
  const auto answer = Answer("file", "file> ", DialogAnswer::File, fits, Text(defaultName));
  if (!answer) {
    state.Say("dialog: cancelled");
    return 0;
  }
  // The extra 1 copies the null end; fits has made sure that path and end go into size bytes.
  std::memcpy(path, answer->path.c_str(), answer->path.size() + 1);
  state.Say("dialog: chose " + answer->path);
  return 1;
}

int32_t AskOkCancel(int32_t host, const char* question) {
  HostState& state = HostState::Instance();
  state.trace().Call("AskOkCancel(" + TraceText(question) + ")");
  if (!KnownHost(host, "AskOkCancel")) return 0;
  state.Say("dialog: AskOkCancel " + qev::QuotedPlain(Text(question)));
  // The default "ok" makes an empty reply mean yes. There is nothing to check in the answer, so
  // only its presence counts: a cancel, a refusal and a missing answer all become 0.
  const bool ok = Answer(
                      "ok/cancel", "ok/cancel> ", DialogAnswer::Ok,
                      [](const DialogAnswer&) { return std::string(); }, "ok")
                      .has_value();
  state.Say(ok ? "dialog: ok" : "dialog: cancelled");
  return ok ? 1 : 0;
}

// Returns the 0-based index of the item, and -1 for a cancel or an unknown host, since 0 is the
// first item.
int32_t ChooseOneItem(int32_t host, const char* const* items, const char* title,
                      const char* prompt) {
  HostState& state = HostState::Instance();
  state.trace().Call("ChooseOneItem(" + TraceText(title) + ", " + TraceText(prompt) + ")");
  if (!KnownHost(host, "ChooseOneItem")) return -1;
  const std::vector<std::string> list = Items(items);
  state.Say("dialog: ChooseOneItem " + qev::QuotedPlain(Text(title)) + " " +
            qev::QuotedPlain(Text(prompt)));
  ShowList(list);
  const auto inList = [&list](const DialogAnswer& a) {
    // Parse already asks for exactly one number, but queued answers don't pass through it, and
    // front() below needs one to be there.
    if (a.positions.size() != 1) return std::string("one item is to be chosen");
    return OutOfRange(a.positions, list.size());
  };
  const auto answer = Answer("one-item", "item> ", DialogAnswer::One, inList);
  if (!answer) {
    state.Say("dialog: cancelled");
    return -1;
  }
  // The answer counts from 1 as the list is shown, the result from 0: choosing 3 returns 2. inList
  // has kept the number within the list.
  const int chosen = answer->positions.front();
  state.Say("dialog: chose " + std::to_string(chosen) + ": " + list[chosen - 1]);
  return chosen - 1;
}

// Returns 1 with the count and a new array of 0-based indices, or 0 with both outputs unwritten.
// The numbers keep the order they were given in, and repeated ones stay.
int32_t ChooseItems(int32_t host, const char* const* items, const char* title, const char* prompt,
                    int32_t* count, int32_t** indices) {
  HostState& state = HostState::Instance();
  state.trace().Call("ChooseItems(" + TraceText(title) + ", " + TraceText(prompt) + ")");
  if (!KnownHost(host, "ChooseItems") || count == nullptr || indices == nullptr) return 0;
  const std::vector<std::string> list = Items(items);
  state.Say("dialog: ChooseItems " + qev::QuotedPlain(Text(title)) + " " +
            qev::QuotedPlain(Text(prompt)));
  ShowList(list);
  const auto inList = [&list](const DialogAnswer& a) {
    return OutOfRange(a.positions, list.size());
  };
  const auto answer = Answer("item-list", "items> ", DialogAnswer::Items, inList);
  if (!answer) {
    state.Say("dialog: cancelled");
    return 0;
  }
  const std::size_t n = answer->positions.size();
  // An empty choice still gets room for one element, so it has an array to hand over. The array
  // isn't freed here; it goes to the caller through indices.
  auto* chosen = static_cast<int32_t*>(
      state.memory().Allocate(static_cast<int32_t>((n == 0 ? 1 : n) * sizeof(int32_t))));
  if (chosen == nullptr) return 0;
  std::string said = "dialog: chose";
  for (std::size_t i = 0; i < n; ++i) {
    chosen[i] = answer->positions[i] - 1;
    said += " " + std::to_string(answer->positions[i]);
  }
  // Choosing nothing is a success with count 0, which the caller can tell from a cancel by the
  // return value.
  state.Say(n == 0 ? "dialog: chose nothing" : said);
  *count = static_cast<int32_t>(n);
  *indices = chosen;
  return 1;
}

}  // namespace qevhost::services
