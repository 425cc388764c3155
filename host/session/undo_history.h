// The session's undo and redo: the whole project's state (its file's text)
// before each command that changed it. Bounded: at most kMaxUndoSteps steps
// and kMaxUndoBytes of states together; the oldest steps go first. A fresh
// project (new, open, open-text, close) starts a fresh history.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace qevhost {

inline constexpr std::size_t kMaxUndoSteps = 100;
inline constexpr std::size_t kMaxUndoBytes = std::size_t{256} << 20;

struct UndoStep {
  std::string state;    // the project's state on the other side of the step
  std::string command;  // the command line that made the step
};

class UndoHistory {
 public:
  explicit UndoHistory(std::size_t maxSteps = kMaxUndoSteps, std::size_t maxBytes = kMaxUndoBytes)
      : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

  // `command` changed the project from `before`; forgets what was undone.
  // False when that state alone is over the bound (the history is emptied).
  bool Record(std::string before, std::string command);
  // The step to take back; `current` is kept for redo.
  std::optional<UndoStep> Undo(std::string current);
  // The step undone last, to take again; `current` is kept for undo.
  std::optional<UndoStep> Redo(std::string current);
  void Clear();

  // The state last saved, opened or made new, which counts as unchanged.
  void SetSaved(std::string state) { saved_ = std::move(state); }
  const std::string& saved() const { return saved_; }

  std::size_t undoSteps() const { return undo_.size(); }
  std::size_t redoSteps() const { return redo_.size(); }
  // The states kept, in bytes.
  std::size_t bytes() const { return bytes_; }

 private:
  // Takes the last step of `from`, keeping `current` as the last of `to`.
  std::optional<UndoStep> Step(std::deque<UndoStep>& from, std::deque<UndoStep>& to,
                               std::string current);
  void Trim();

  std::deque<UndoStep> undo_;  // oldest first
  std::deque<UndoStep> redo_;  // last undone last
  std::size_t maxSteps_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::string saved_;
};

}  // namespace qevhost
