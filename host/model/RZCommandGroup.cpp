/*
 * Makes several recorded commands act as one by passing Undo, Redo and CanPerform on to them.
 */
#include "host/model/RZCommandGroup.h"

#include <algorithm>
#include <utility>

#include "host/rtc/RZRequire.h"

namespace {

std::string FirstLabel(const std::vector<std::unique_ptr<RZCommand>>& commands) {
  RZ_REQUIRE(!commands.empty());
  return commands.front()->GetLabel();
}

}  // namespace

// The base class is initialised before commands_, so the label is read before the vector is moved
// from. An empty vector fails the requirement in FirstLabel.
RZCommandGroup::RZCommandGroup(std::vector<std::unique_ptr<RZCommand>> commands)
    : RZCommand(FirstLabel(commands)), commands_(std::move(commands)) {}

void RZCommandGroup::Undo() {
  for (auto command = commands_.rbegin(); command != commands_.rend(); ++command) (*command)->Undo();
}

void RZCommandGroup::Redo() {
  for (const std::unique_ptr<RZCommand>& command : commands_) command->Redo();
}

bool RZCommandGroup::CanPerform() const {
  return std::all_of(commands_.begin(), commands_.end(),
                     [](const std::unique_ptr<RZCommand>& command) { return command->CanPerform(); });
}
