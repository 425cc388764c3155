// An input source for tests: a fixed list of actions, and a log of every
// message, failure and rendering the toolkit sent back.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/toolkit/input_source.h"

namespace qevtk::testing {

class TestInput : public InputSource {
 public:
  TestInput();
  ~TestInput() override;  // uninstalls itself

  TestInput& Tab(std::string caption);
  TestInput& Set(std::string name, std::string text);
  TestInput& Choose(std::string name, std::string item);
  TestInput& ChooseAt(std::string name, int position);
  TestInput& Click(std::string name);
  TestInput& Row(int row);
  TestInput& Ok();
  TestInput& Cancel();
  TestInput& Show();

  std::optional<Action> NextAction(const ModalView& window) override;
  int AnswerMessage(const std::string& text, MessageButtons buttons, MessageIcon icon) override;
  void ActionFailed(const Action& action, const std::string& reason) override;
  void Show(const std::string& rendering) override;

  std::vector<std::string> messages;
  std::vector<std::string> failures;
  std::vector<std::string> renderings;
  int turns = 0;
  int answer = AnswerOk;

 private:
  TestInput& Push(Action action);
  std::deque<Action> actions_;
  InputSource* previous_;
};

}  // namespace qevtk::testing
