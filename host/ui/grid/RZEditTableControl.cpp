/*
 * Records cell edits and editor moves in a table as undo commands and plays them back. A derived
 * table's commit notes the row's old state through NoteRowBeforeCommit; AddMoveUndo then pairs it
 * with the row after the commit, or, without row states, compares the editor's loaded and current
 * texts. Undo and redo return through ReplayEditorMove. The order matters: a note taken after the
 * commit would equal the new state, and the edit would count as no change.
 */
#include "host/ui/grid/RZEditTableControl.h"

#include "host/model/RZPreferences.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/RZEditorMoveUndo.h"
#include "host/ui/resources/RZHostResources.h"
#include "host/ui/resources/RZResources.h"

RZEditTableControl::RZEditTableControl() = default;

RZEditTableControl::~RZEditTableControl() = default;

long RZEditTableControl::WindowProc(const AFXMessage& message) {
  if (message.kind == AFXMsg::kDestroy) UpdateEditorCell();
  return RZUndoRedo<RZEditTableControlLook>::WindowProc(message);
}

void RZEditTableControl::AddMoveUndo(const AFXCell& to) {
  const AFXCell from = GetEditorCell();
  const AFXCellEditor* editor = GetCellEditor();
  if (replaying_ || editor == nullptr || !from.IsSet()) return;
  // Without a note for this row, its present state stands in for the old one, so before equals
  // after and the row counts as unchanged.
  RowState before = rowBeforeCommit_ == from.row ? std::move(stateBeforeCommit_) : SaveRowState(from.row);
  // The noted state has been moved out or belongs to another row, so it must not serve a later
  // move.
  rowBeforeCommit_ = 0;
  RowState after = SaveRowState(from.row);
  const bool changed = before ? before != after : editor->GetText() != editor->GetLoadedText();
  // Typing 5 over a loaded 3 is recorded even if the editor stays; an untouched 3 is recorded only
  // when the editor goes to another cell.
  if ((from == to || !to.IsSet()) && !changed) return;
  AddUndo(std::make_unique<RZEditorMoveUndo>(*this, from, to, editor->GetLoadedText(), editor->GetText(),
                                             std::move(before), std::move(after),
                                             RZResources::Instance().LoadString(kStrUndoCellTyping)));
}

void RZEditTableControl::ReplayEditorMove(const AFXCell& cell, const std::string& text, const RowState& state,
                                          bool changed, const AFXCell& editorAt) {
  // What is being typed now is committed first, so that it does not land over the text
  // being put back.
  UpdateEditorCell();
  // While this is set, AddMoveUndo and NoteRowBeforeCommit return early, so the replay adds no
  // command of its own.
  replaying_ = true;
  if (changed && IsValidCell(cell)) {
    if (state) {
      RestoreRowState(cell.row, *state);
    } else {
      SetCellData(cell, text);
    }
    InvalidateRowHeight(cell.row);
    RefreshCell(cell);
  }
  MoveEditor(editorAt, false);
  replaying_ = false;
  // Drops a note taken by the commit at the top, which may no longer match the row just put back.
  rowBeforeCommit_ = 0;
}

// An override must give equal bytes for an unchanged row, since AddMoveUndo compares them to
// detect an edit.
RZEditTableControl::RowState RZEditTableControl::SaveRowState(unsigned /*row*/) { return std::nullopt; }

void RZEditTableControl::RestoreRowState(unsigned /*row*/, const std::vector<std::uint8_t>& /*state*/) {}

void RZEditTableControl::NoteRowBeforeCommit(unsigned row) {
  // The first commit since the editor came to the row knows the row as it was; a later
  // one (after the editor lost the focus) does not.
  if (replaying_ || rowBeforeCommit_ == row) return;
  rowBeforeCommit_ = row;
  stateBeforeCommit_ = SaveRowState(row);
}

std::unique_ptr<AFXCellEditor> RZEditTableControl::CreateEditor() {
  const RZPreferences& prefs = RZPreferences::Instance();
  auto editor = std::make_unique<AFXCellEditor>();
  editor->SetBackgroundColor(prefs.GetColor(kPrefEditorColor));
  editor->SetFont(CFont(prefs.GetFont(kPrefDisplayFont)), false);
  return editor;
}

void RZEditTableControl::BeforeEditorMove(const AFXCell& to) { AddMoveUndo(to); }

void RZEditTableControl::CommitTyping() {
  const AFXCellEditor* editor = GetCellEditor();
  if (editor == nullptr || !editor->GetModify()) return;
  UpdateEditorCell();
  // Passing the editor's own cell makes this a move in place, which AddMoveUndo drops when nothing
  // changed.
  AddMoveUndo(GetEditorCell());
}

void RZEditTableControl::OnEditUndo() {
  CommitTyping();
  PerformUndo();
}

void RZEditTableControl::OnEditRedo() {
  CommitTyping();
  PerformRedo();
}

void RZEditTableControl::OnUpdateEditUndo(AFXCmdUI* cmdUI) {
  const AFXCellEditor* editor = GetCellEditor();
  // Uncommitted typing enables undo even with an empty history, because OnEditUndo records it
  // before undoing.
  cmdUI->Enable(CanUndo() || (editor != nullptr && GetEditorCell().IsSet() && editor->GetModify()));
}

void RZEditTableControl::OnUpdateEditRedo(AFXCmdUI* cmdUI) { cmdUI->Enable(CanRedo()); }

const AFXCommandMap* RZEditTableControl::GetCommandMap() const {
  static const AFXCommandTable<RZEditTableControl> table =
      AFXCommandTable<RZEditTableControl>(RZEditTableControlLook::GetCommandMap())
          .On(kCmdEditUndo, &RZEditTableControl::OnEditUndo)
          .OnUpdate(kCmdEditUndo, &RZEditTableControl::OnUpdateEditUndo)
          .On(kCmdEditRedo, &RZEditTableControl::OnEditRedo)
          .OnUpdate(kCmdEditRedo, &RZEditTableControl::OnUpdateEditRedo);
  return &table;
}
