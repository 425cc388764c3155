#include "host/core/host_state.h"
#include "host/session/dialog_input.h"
#include "host/session/session.h"

namespace qevhost {
namespace {

// Runs the project type's edit callback with the block's actions (or, at a
// prompt, the person's) as the editor's user input.
void Edit(Session& s, const std::vector<std::string>&, const CommandBlock& block) {
  ProjectSlot& project = s.host().project();
  if (project.type == nullptr) return s.Fail("no project is open");
  if (project.type->editProject == nullptr)
    return s.Fail("the " + project.type->projectType + " project type has no editor");

  int32_t accepted = 0;
  const int failed = WithDialogInput(s, block, "edit> ", [&] {
    accepted = project.type->editProject(TheHostHandle, project.data);
  });
  // The last line says whether every action took, so a summary read alone
  // does not hide a refused one.
  s.out() << (accepted != 0 ? "edit: accepted" : "edit: cancelled");
  if (failed > 0)
    s.out() << ", but " << failed << (failed == 1 ? " action" : " actions")
            << " failed (see the lines above)";
  s.out() << '\n';
}

}  // namespace

void AddEditCommands(std::vector<Command>& commands) {
  commands.push_back({"edit", "edit ... end",
                      "edit the project in its editor; the block's lines are the user's actions", 0,
                      0, true, &Edit});
}

}  // namespace qevhost
