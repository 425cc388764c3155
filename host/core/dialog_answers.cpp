#include "host/core/dialog_answers.h"

namespace qevhost {

std::optional<DialogAnswer> DialogAnswers::Next() {
  if (queue_.empty()) return std::nullopt;
  DialogAnswer a = std::move(queue_.front());
  queue_.pop_front();
  return a;
}

std::optional<std::string> DialogAnswers::Ask(const std::string& question) const {
  if (!asker_) return std::nullopt;
  return asker_(question);
}

const char* AnswerKindName(DialogAnswer::Kind kind) {
  switch (kind) {
    case DialogAnswer::File:
      return "file";
    case DialogAnswer::Items:
      return "items";
    case DialogAnswer::One:
      return "one";
    case DialogAnswer::Ok:
      return "ok";
    case DialogAnswer::Cancel:
      return "cancel";
  }
  return "?";
}

}  // namespace qevhost
