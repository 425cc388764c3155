#include <memory>

#include "host/core/host_state.h"
#include "host/session/session.h"
#include "host/ui/text_input.h"

namespace qevhost {
namespace {

// Runs the project type's edit callback with the block's actions (or, at a
// prompt, the person's) as the editor's user input.
void Edit(Session& s, const std::vector<std::string>&, const CommandBlock& block) {
  ProjectSlot& project = s.host().project();
  if (project.type == nullptr) return s.Fail("no project is open");
  if (project.type->editProject == nullptr)
    return s.Fail("the " + project.type->projectType + " project type has no editor");

  std::unique_ptr<TextInput> input;
  ScriptedInput* scripted = nullptr;
  if (block.live != nullptr) {
    input = std::make_unique<InteractiveInput>(*block.live, s.out());
  } else {
    std::vector<ScriptLine> lines;
    for (std::size_t i = 0; i < block.lines.size(); ++i)
      lines.push_back({block.firstLine + static_cast<int>(i), block.lines[i]});
    auto owned = std::make_unique<ScriptedInput>(std::move(lines), s.out());
    scripted = owned.get();
    input = std::move(owned);
  }
  int32_t accepted = 0;
  {
    InstalledInput installed(*input);
    accepted = project.type->editProject(TheHostHandle, project.data);
  }
  if (scripted != nullptr) scripted->ReportLeftover();
  s.out() << (accepted != 0 ? "edit: accepted\n" : "edit: cancelled\n");
  if (input->Failed()) s.MarkFailed();
}

}  // namespace

void AddEditCommands(std::vector<Command>& commands) {
  commands.push_back({"edit", "edit ... end",
                      "edit the project in its editor; the block's lines are the user's actions", 0,
                      0, true, &Edit});
}

}  // namespace qevhost
