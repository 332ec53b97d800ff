#pragma once
// An undo history: a pair of command lists (undo and redo) and the operations of the Edit
// menu over them. A window makes its own pair (CreateCommandLists); the controls inside it
// share that pair (SetCommandLists with the window's GetUndoList and GetRedoList), so that
// a window and its controls have one history. The lists live as long as the last object
// that holds them.
//
// Without lists nothing is recorded: AddUndo drops the command and CanUndo is false.
// Before each use, an object whose lists are not both set asks FindCommandLists for them;
// RZUndoRedo<T> answers with the lists of the parent window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/model/RZCommand.h"
#include "host/model/RZCommandList.h"

class RZUndoRedoImp {
 public:
  RZUndoRedoImp() = default;
  RZUndoRedoImp(const RZUndoRedoImp&) = delete;
  RZUndoRedoImp& operator=(const RZUndoRedoImp&) = delete;
  virtual ~RZUndoRedoImp();

  // A new, empty history of this object's own, in place of any lists it held.
  void CreateCommandLists();
  // Shares these lists (both or neither: one null list drops both).
  void SetCommandLists(std::shared_ptr<RZCommandList> undo, std::shared_ptr<RZCommandList> redo);
  // The lists, found first when they are not both set; null when there are none.
  std::shared_ptr<RZCommandList> GetUndoList();
  std::shared_ptr<RZCommandList> GetRedoList();
  // Lets go of the lists; they are freed with the last object that shares them.
  void FreeCommandLists();
  // Destroys every command of both lists: a new document starts a new history.
  void FlushCommandLists();

  // Records a command whose change has just been made, and clears the redo list, whose
  // commands started from a state that no longer exists. Without lists the command is
  // destroyed and false is returned. Requires: command is not null.
  bool AddUndo(std::unique_ptr<RZCommand> command);

  // Makes the commands recorded in these lists from now until EndUndoGroup one step of the
  // history (an RZCommandGroup); a single command stays as it is. Requires: no group is open.
  void BeginUndoGroup();
  void EndUndoGroup();

  // Whether there is a command to undo (redo) that can run now.
  bool CanUndo();
  bool CanRedo();
  // The label of the command that PerformUndo (PerformRedo) would run; empty when none.
  std::string GetUndoLabel();
  std::string GetRedoLabel();

  // Undoes the most recent command and moves it to the redo list; false when there was
  // nothing to undo, or the command cannot run now (it then stays where it is).
  bool PerformUndo();
  // Redoes the most recent undone command and moves it back to the undo list.
  bool PerformRedo();

 protected:
  // Called when the lists are not both set, before they are used, so that an object can
  // take the lists of the one that holds it. The default finds none.
  virtual void FindCommandLists() {}

 private:
  bool HasCommandLists() const { return undo_ != nullptr && redo_ != nullptr; }
  // Finds the lists if needed; whether there are lists.
  bool EnsureCommandLists();
  // Undoes (or redoes) the most recent command and moves it to the other list.
  bool Perform(bool undo);

  std::shared_ptr<RZCommandList> undo_;
  std::shared_ptr<RZCommandList> redo_;
  // The undo list's push count when the open group began; none while no group is open.
  std::optional<std::uint64_t> groupStart_;
};
