#include "platform/toolkit/test_input.h"

namespace qevtk::testing {

TestInput::TestInput() : previous_(SetInputSource(this)) {}

TestInput::~TestInput() {
  SetInputSource(previous_);
}

TestInput& TestInput::Push(Action action) {
  action.origin = static_cast<int>(actions_.size()) + 1;
  actions_.push_back(std::move(action));
  return *this;
}

TestInput& TestInput::Tab(std::string caption) {
  return Push({ActionKind::SelectTab, std::move(caption), {}, -1, 0});
}
TestInput& TestInput::Set(std::string name, std::string text) {
  return Push({ActionKind::SetText, std::move(name), std::move(text), -1, 0});
}
TestInput& TestInput::Choose(std::string name, std::string item) {
  return Push({ActionKind::Choose, std::move(name), std::move(item), -1, 0});
}
TestInput& TestInput::ChooseAt(std::string name, int position) {
  return Push({ActionKind::Choose, std::move(name), {}, position, 0});
}
TestInput& TestInput::Click(std::string name) {
  return Push({ActionKind::Click, std::move(name), {}, -1, 0});
}
TestInput& TestInput::Row(int row) {
  return Push({ActionKind::SelectRow, {}, {}, row, 0});
}
TestInput& TestInput::Ok() {
  return Push({ActionKind::Ok, {}, {}, -1, 0});
}
TestInput& TestInput::Cancel() {
  return Push({ActionKind::Cancel, {}, {}, -1, 0});
}
TestInput& TestInput::Show() {
  return Push({ActionKind::Show, {}, {}, -1, 0});
}

std::optional<Action> TestInput::NextAction(const ModalView&) {
  ++turns;
  if (actions_.empty()) return std::nullopt;
  Action next = std::move(actions_.front());
  actions_.pop_front();
  return next;
}

int TestInput::AnswerMessage(const std::string& text, MessageButtons, MessageIcon) {
  messages.push_back(text);
  return answer;
}

void TestInput::ActionFailed(const Action& action, const std::string& reason) {
  failures.push_back(std::to_string(action.origin) + ": " + reason);
}

void TestInput::Show(const std::string& rendering) {
  renderings.push_back(rendering);
}

}  // namespace qevtk::testing
