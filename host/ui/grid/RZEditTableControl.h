#pragma once
// The host's editable table: the editable grid in the host's look, with an undo layer
// (RZUndoRedo: the table records in the undo history of the window that holds it). Each
// move of the editor from one cell to another is recorded (AddMoveUndo): undoing it brings
// back the text the left cell had before the editor came to it and puts the editor back
// there; redoing it puts the typed text in again and the editor where it went. A table
// whose rows hold more than the edited text (a line's kind, its quantity, settled when the
// text is committed) keeps the row's whole state instead (SaveRowState), so that undo and
// redo put back the row as it was. The table answers the Edit menu's undo and redo itself,
// committing what is being typed first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/model/RZUndoRedo.h"
#include "host/ui/grid/RZEditTableControlLook.h"

class AFXCmdUI;

// The label of an editor move in the Edit menu (a host string: "Saisie").

class RZEditTableControl : public RZUndoRedo<RZEditTableControlLook> {
 public:
  // The whole state of a row, as a derived table writes and reads it; none when the table
  // keeps only the texts.
  using RowState = std::optional<std::vector<std::uint8_t>>;

  RZEditTableControl();
  ~RZEditTableControl() override;

  // Before any class handles the window's destruction, what is being typed is committed,
  // so that closing a window keeps it.
  long WindowProc(const AFXMessage& message) override;

  // Records the editor's move from the editor cell, whose edit has been committed, to `to`.
  // Nothing is recorded without an editor cell or while a recorded move is being undone or
  // redone; a "move" onto the editor cell itself, or onto no cell (the editor closing), is
  // recorded only when its row changed (the typing is then undone in place).
  void AddMoveUndo(const AFXCell& to);
  // Undoing or redoing a move: when `changed`, the row of `cell` takes `state` back, or
  // without a state `cell` takes `text` (through SetCellData); then the editor goes to
  // `editorAt`. Nothing of it is recorded, and nothing is asked.
  void ReplayEditorMove(const AFXCell& cell, const std::string& text, const RowState& state, bool changed,
                        const AFXCell& editorAt);
  // The scope a recorded move belongs to (StartNewEditScope).
  unsigned GetEditScope() const { return editScope_; }

 protected:
  // The host's editor: the preferences' editor background and display font.
  std::unique_ptr<AFXCellEditor> CreateEditor() override;
  // Every move of the editor onto another cell is recorded.
  void BeforeEditorMove(const AFXCell& to) override;
  // The row's whole state, and putting it back (telling the document); the base keeps
  // none.
  virtual RowState SaveRowState(unsigned row);
  virtual void RestoreRowState(unsigned row, const std::vector<std::uint8_t>& state);
  // A derived table's commit calls this first, so that the move's undo knows the row as it
  // was before the commit changed it.
  void NoteRowBeforeCommit(unsigned row);
  // While a recorded move is undone or redone: the table asks nothing then.
  bool IsReplayingEditorMove() const { return replaying_; }
  // A table that moves on to other data (another document) starts a new scope: the moves
  // recorded before it then do nothing, so that one document's typing never lands in
  // another.
  void StartNewEditScope() { ++editScope_; }
  // Commits what is being typed and records it, so that undo takes it back first.
  void CommitTyping();
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnEditUndo();
  void OnEditRedo();
  void OnUpdateEditUndo(AFXCmdUI* cmdUI);
  void OnUpdateEditRedo(AFXCmdUI* cmdUI);

  bool replaying_ = false;
  unsigned editScope_ = 0;
  // The state NoteRowBeforeCommit kept, and its row (0: none).
  unsigned rowBeforeCommit_ = 0;
  RowState stateBeforeCommit_;
};
