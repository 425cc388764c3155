// Answers for the host's own dialogs (file choice, item lists, OK/Cancel),
// queued by a session ahead of the command that shows them. A dialog takes
// the next answer; with none queued it asks the person at the prompt, or is
// cancelled.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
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
  std::size_t pending() const { return queue_.size(); }
  void Clear() { queue_.clear(); }

  // At a prompt: asks the person, returns their line (nullopt at end of input).
  using Asker = std::function<std::optional<std::string>(const std::string& question)>;
  void SetAsker(Asker asker) { asker_ = std::move(asker); }
  std::optional<std::string> Ask(const std::string& question) const;

 private:
  std::deque<DialogAnswer> queue_;
  Asker asker_;
};

const char* AnswerKindName(DialogAnswer::Kind kind);

}  // namespace qevhost
