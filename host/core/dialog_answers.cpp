/*
 * Gives queued answers to dialogs in the order they came, passes questions to the installed asker,
 * and turns an answer into one line of text.
 */
#include "host/core/dialog_answers.h"

#include <iterator>

namespace qevhost {

std::optional<DialogAnswer> DialogAnswers::Next() {
  if (queue_.empty()) return std::nullopt;
  DialogAnswer a = std::move(queue_.front());
  queue_.pop_front();
  return a;
}

std::vector<DialogAnswer> DialogAnswers::DropUnused() {
  std::vector<DialogAnswer> left(std::make_move_iterator(queue_.begin()),
                                 std::make_move_iterator(queue_.end()));
  // Moved-from elements still count as queued, so the clear must follow the move for pending() to
  // fall to 0.
  queue_.clear();
  return left;
}

std::optional<std::string> DialogAnswers::Ask(const std::string& question) const {
  // Calling an empty std::function would throw, so with no asker the result is nullopt, just as at
  // end of input.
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
  // Reached only by a value outside the enum; with no default label above, a compiler can warn of
  // an unhandled kind.
  return "?";
}

std::string DescribeAnswer(const DialogAnswer& answer) {
  std::string text = AnswerKindName(answer.kind);
  if (answer.kind == DialogAnswer::File) text += " " + answer.path;
  for (int p : answer.positions) text += " " + std::to_string(p);
  return text;
}

}  // namespace qevhost
