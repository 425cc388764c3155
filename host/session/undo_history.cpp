/*
 * Two stacks of project states, one to undo and one to redo, share a running byte total. A step
 * moves the newest entry off one stack and puts the caller's current state on the other under the
 * same command, so the way back stays open. Whatever adds a state then trims both stacks to the
 * bounds.
 */
#include "host/session/undo_history.h"

namespace qevhost {

bool UndoHistory::Record(std::string before, std::string command) {
  for (const UndoStep& step : redo_) bytes_ -= step.state.size();
  redo_.clear();
  if (before.size() > maxBytes_) {
    Clear();
    return false;
  }
  bytes_ += before.size();
  undo_.push_back({std::move(before), std::move(command)});
  Trim();
  return true;
}

std::optional<UndoStep> UndoHistory::Undo(std::string current) {
  return Step(undo_, redo_, std::move(current));
}

std::optional<UndoStep> UndoHistory::Redo(std::string current) {
  return Step(redo_, undo_, std::move(current));
}

std::optional<UndoStep> UndoHistory::Step(std::deque<UndoStep>& from, std::deque<UndoStep>& to,
                                          std::string current) {
  if (from.empty()) return std::nullopt;
  UndoStep step = std::move(from.back());
  from.pop_back();
  bytes_ += current.size();
  bytes_ -= step.state.size();
  to.push_back({std::move(current), step.command});
  // The step is already out of both stacks, so trimming cannot lose the state about to be
  // returned, even when `current` alone breaks the bound.
  Trim();
  return step;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

void UndoHistory::Trim() {
  // The oldest undo steps go first, then the redo steps farthest away.
  while (!undo_.empty() && (undo_.size() + redo_.size() > maxSteps_ || bytes_ > maxBytes_)) {
    bytes_ -= undo_.front().state.size();
    undo_.pop_front();
  }
  while (!redo_.empty() && (redo_.size() > maxSteps_ || bytes_ > maxBytes_)) {
    bytes_ -= redo_.front().state.size();
    redo_.pop_front();
  }
}

}  // namespace qevhost
