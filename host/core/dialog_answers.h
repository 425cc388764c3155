// Answers for the host's own dialogs (file choice, item lists, OK/Cancel),
// queued by a session ahead of the command that shows them. A dialog takes
// the next answer; with none queued it asks the person at the prompt, or is
// cancelled. Answers belong to the one command that follows them: the
// session drops what that command left.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qevhost {

struct DialogAnswer {
  enum Kind { File, Items, One, Ok, Cancel } kind = Cancel;
  std::string path;            // File
  std::vector<int> positions;  // Items and One: 1-based, as the lists are shown
};

class DialogAnswers {
 public:
  void Queue(DialogAnswer answer) { queue_.push_back(std::move(answer)); }
  std::optional<DialogAnswer> Next();
  // The next answer without taking it.
  const DialogAnswer* Peek() const { return queue_.empty() ? nullptr : &queue_.front(); }
  std::size_t pending() const { return queue_.size(); }
  void Clear() {
    queue_.clear();
    refusal_.reset();
  }
  // Empties the queue, returning what no dialog took.
  std::vector<DialogAnswer> DropUnused();

  // A dialog cancelled because no fitting answer was there (in a script) or
  // the answer could not be taken: the command that showed it has failed.
  void Refuse(const std::string& reason) {
    if (!refusal_) refusal_ = reason;
  }
  std::optional<std::string> TakeRefusal() { return std::exchange(refusal_, std::nullopt); }

  // At a prompt: asks the person, returns their line (nullopt at end of input).
  using Asker = std::function<std::optional<std::string>(const std::string& question)>;
  void SetAsker(Asker asker) { asker_ = std::move(asker); }
  bool CanAsk() const { return static_cast<bool>(asker_); }
  std::optional<std::string> Ask(const std::string& question) const;

 private:
  std::deque<DialogAnswer> queue_;
  std::optional<std::string> refusal_;
  Asker asker_;
};

const char* AnswerKindName(DialogAnswer::Kind kind);
// The answer as the `answer` command writes it: "file PATH", "items 1 3", "ok".
std::string DescribeAnswer(const DialogAnswer& answer);

}  // namespace qevhost
