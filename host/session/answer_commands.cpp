/*
 * Turns the session's answer command into a DialogAnswer and queues it for a later host dialog.
 * The words are checked in full before anything is queued, so a faulty command leaves the queue as
 * it was.
 */
#include <cerrno>
#include <cstdlib>

#include "host/core/host_state.h"
#include "host/session/session.h"

namespace qevhost {
namespace {

// Accepts a whole number from 1 to 1000000, which fits an int; "0", "2x" and an empty text are
// refused, and `value` is then left alone.
bool Position(const std::string& text, int& value) {
  // strtol sets errno on overflow but never resets it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || v < 1 || v > 1000000) return false;
  value = static_cast<int>(v);
  return true;
}

void Answer(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  DialogAnswer a;
  // Read without a check, so the command has to arrive with at least one argument.
  const std::string& kind = args[0];
  const std::size_t rest = args.size() - 1;
  if (kind == "file" && rest == 1) {
    a.kind = DialogAnswer::File;
    a.path = args[1];
  } else if ((kind == "items" || (kind == "one" && rest == 1))) {
    a.kind = kind == "items" ? DialogAnswer::Items : DialogAnswer::One;
    // For "items" the loop may run zero times: a bare "answer items" queues OK with nothing
    // chosen.
    for (std::size_t i = 1; i < args.size(); ++i) {
      int p = 0;
      if (!Position(args[i], p)) return s.Fail("answer " + kind + " takes item numbers from 1");
      a.positions.push_back(p);
    }
  } else if ((kind == "ok" || kind == "cancel") && rest == 0) {
    a.kind = kind == "ok" ? DialogAnswer::Ok : DialogAnswer::Cancel;
  } else {
    return s.Fail("usage: answer file PATH | items I J ... | one I | ok | cancel");
  }
  s.host().answers().Queue(std::move(a));
}

}  // namespace

void AddAnswerCommands(std::vector<Command>& commands) {
  commands.push_back({"answer", "answer file|items|one|ok|cancel ...",
                      "queue the answer for the next host dialog (items count from 1)", 1, -1,
                      false, &Answer});
}

}  // namespace qevhost
