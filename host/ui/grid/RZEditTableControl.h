#pragma once
// The host's editable table: the editable grid in the host's look, with an undo layer
// (RZUndoRedo: the table records in the undo history of the window that holds it). Each
// move of the editor from one cell to another is recorded (AddMoveUndo): undoing it brings
// back the text the left cell had before the editor came to it and puts the editor back
// there; redoing it puts the typed text in again and the editor where it went. The table
// answers the Edit menu's undo and redo itself, committing what is being typed first.
#include <memory>
#include <string>

#include "host/model/RZUndoRedo.h"
#include "host/ui/grid/RZEditTableControlLook.h"

class AFXCmdUI;

// The label of an editor move in the Edit menu (a host string: "Saisie").

class RZEditTableControl : public RZUndoRedo<RZEditTableControlLook> {
 public:
  RZEditTableControl();
  ~RZEditTableControl() override;

  // Before any class handles the window's destruction, what is being typed is committed,
  // so that closing a window keeps it.
  long WindowProc(const AFXMessage& message) override;

  // Records the editor's move from the editor cell, whose edit has been committed, to `to`.
  // Nothing is recorded without an editor cell or while a recorded move is being undone or
  // redone; a "move" onto the editor cell itself is recorded only when its text changed
  // (the typing is then undone in place).
  void AddMoveUndo(const AFXCell& to);
  // Undoing or redoing a move: `cell` takes `text` (through SetCellData) when `changed`,
  // then the editor goes to `editorAt`; nothing of it is recorded.
  void ReplayEditorMove(const AFXCell& cell, const std::string& text, bool changed, const AFXCell& editorAt);

 protected:
  // The host's editor: the preferences' editor background and display font.
  std::unique_ptr<AFXCellEditor> CreateEditor() override;
  // Every move of the editor onto another cell is recorded.
  void BeforeEditorMove(const AFXCell& to) override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  // Commits what is being typed and records it, so that undo takes it back first.
  void CommitTyping();
  void OnEditUndo();
  void OnEditRedo();
  void OnUpdateEditUndo(AFXCmdUI* cmdUI);
  void OnUpdateEditRedo(AFXCmdUI* cmdUI);

  bool replaying_ = false;
};
