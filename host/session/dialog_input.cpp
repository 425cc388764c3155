/*
 * Runs a block command's dialogs on scripted lines or live typing, then settles the session's
 * failed mark and the project's changed mark.
 */
#include "host/session/dialog_input.h"

#include "host/core/host_state.h"
#include "host/core/project_actions.h"

namespace qevhost {

int WithDialogInput(Session& s, const CommandBlock& block, const char* prompt,
                    const std::function<void()>& dialogs) {
  // The project is changed only if the dialogs changed its text or layers.
  HostState& host = s.host();
  // Taken before the dialogs run, because they may mark the project changed without altering it;
  // the mark is withdrawn only if it was not set before.
  const bool wasChanged = host.projectChanged();
  const std::string before = ProjectSnapshot(host);
  std::unique_ptr<TextInput> input;
  ScriptedInput* scripted = nullptr;
  if (block.live != nullptr) {
    input = std::make_unique<InteractiveInput>(*block.live, s.out(), prompt, &s.errors());
  } else {
    std::vector<ScriptLine> lines;
    for (std::size_t i = 0; i < block.lines.size(); ++i)
      lines.push_back({block.firstLine + static_cast<int>(i), block.lines[i]});
    auto owned = std::make_unique<ScriptedInput>(std::move(lines), s.out(), &s.errors());
    // The plain pointer is kept for ReportLeftover, since `input` owns the object from the next
    // line on.
    scripted = owned.get();
    input = std::move(owned);
  }
  {
    InstalledInput installed(*input);
    dialogs();
  }
  if (scripted != nullptr) scripted->ReportLeftover();
  if (input->Failed()) s.MarkFailed();
  if (ProjectSnapshot(host) != before)
    host.MarkProjectChanged();
  else if (!wasChanged)
    host.MarkProjectUnchanged();
  return input->Failures();
}

}  // namespace qevhost
