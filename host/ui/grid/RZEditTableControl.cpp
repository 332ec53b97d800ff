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
  if (from == to && editor->GetText() == editor->GetLoadedText()) return;
  AddUndo(std::make_unique<RZEditorMoveUndo>(*this, from, to, editor->GetLoadedText(), editor->GetText(),
                                             RZResources::Instance().LoadString(kStrUndoCellTyping)));
}

void RZEditTableControl::ReplayEditorMove(const AFXCell& cell, const std::string& text, bool changed,
                                          const AFXCell& editorAt) {
  // What is being typed now is committed first, so that it does not land over the text
  // being put back.
  UpdateEditorCell();
  replaying_ = true;
  if (changed && IsValidCell(cell)) {
    SetCellData(cell, text);
    InvalidateRowHeight(cell.row);
    RefreshCell(cell);
  }
  MoveEditor(editorAt, false);
  replaying_ = false;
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
