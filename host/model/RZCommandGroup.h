#pragma once
// Several commands recorded one after the other that make one step of the history: undone
// together, the last one first, and redone together in their order, so that each command
// finds the document in the state it left it in. The group shows the label of its first
// command, the change the person made; the others are its consequences.
#include <memory>
#include <vector>

#include "host/model/RZCommand.h"

class RZCommandGroup : public RZCommand {
 public:
  // Requires: commands is not empty, in the order the changes were made.
  explicit RZCommandGroup(std::vector<std::unique_ptr<RZCommand>> commands);

  void Undo() override;
  void Redo() override;
  // Only when every command can: a step runs whole or not at all.
  bool CanPerform() const override;

 private:
  std::vector<std::unique_ptr<RZCommand>> commands_;
};
