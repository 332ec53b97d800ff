#pragma once
// An undoable command: a change that has already been made, able to take the document back
// to its state before the change (Undo) and forward to its state after it (Redo). After
// Undo the document is as it was before the change; after Redo it is as it was just after.
// Commands are owned by the undo lists (RZCommandList) once they are recorded.
#include <string>
#include <utility>

class RZCommand {
 public:
  explicit RZCommand(std::string label) : label_(std::move(label)) {}
  RZCommand(const RZCommand&) = delete;
  RZCommand& operator=(const RZCommand&) = delete;
  virtual ~RZCommand() = default;

  virtual void Undo() = 0;
  virtual void Redo() = 0;
  // Whether the command can run now. One that cannot (its document is not shown where it
  // would act) stays in its list, and the Edit menu offers neither undo nor redo past it.
  virtual bool CanPerform() const { return true; }

  // What the Edit menu shows after "Annuler" and "Rétablir".
  const std::string& GetLabel() const { return label_; }

 private:
  std::string label_;
};
