// The menu table's rows, editing, snapshots and line commands. Pasting and dropping are in
// RZMenuTableTransfer.cpp; drawing, the mouse, the keys and the tooltips in
// RZMenuTableView.cpp.
#include "menu/RZMenuTable.h"

#include <algorithm>
#include <set>

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZMenu.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "menu/RZMenuSnapshot.h"
#include "menu/RZMenuTableUndo.h"
#include "menu/RZSharedMemFile.h"
#include "resources/MenuTableResources.h"
#include "resources/TableBaseResources.h"

RZMenuTable::RZMenuTable() {
  popupCol = kPopupCol;
  numberCol = kNumberCol;
  kindCol = kKindCol;
  textCol = kTextCol;
  SetDragFormat(RZClipboardFormats::MenuItemRecords());
}

RZMenuTable::~RZMenuTable() = default;

RZMenu* RZMenuTable::GetMenuDocument() const { return dynamic_cast<RZMenu*>(GetDocument()); }

// --- Creation ---

int RZMenuTable::OnCreate(const AFXCreateParams& params) {
  tips_.Create(*this);
  if (RZListTableBase::OnCreate(params) == -1) return -1;
  if (!contextMenu.LoadMenu(kMenuTableContextMenu)) return -1;
  InitTable();
  tips_.Register(*this, popupCol, numberCol, kindCol);
  return 0;
}

void RZMenuTable::InitTable() {
  RZListTableBase::InitTable();
  SetTableSize(kMinRows, kColCount);
  SetColTextLimit(kTextCol, kTextLimit);
  for (unsigned col = 1; col <= kColCount; ++col) SetColumnFixed(col);
  InitDragDrop(kDragSource | kDropTarget);
  LayoutColumns(GetClientRect().Width());
}

void RZMenuTable::OnDestroy() {
  RZListTableBase::OnDestroy();
  tips_.RemoveAll();
  ClearRows();
}

void RZMenuTable::SetUseDragSelect(bool /*use*/) {}

// --- Rows ---

void RZMenuTable::FillRows() {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr) {
    ClearRows();  // no menu: no line of the one shown before stays
    return;
  }
  const std::vector<const RTCPropertyList*> items = menu->GetItemLists();
  std::vector<RowFill> fills;
  fills.reserve(items.size());
  for (const RTCPropertyList* item : items) {
    fills.push_back(RowFill{RZMenuItem::GetType(item), RZMenuItem::GetText(item), kMenuItemRowLevel});
  }
  const auto count = static_cast<unsigned>(fills.size());
  // One row past the last line always remains, for typing a new line into.
  RefillRows(fills, std::max(count + 1, kMinRows), [&](unsigned row, RowData& record) {
    const auto position = static_cast<std::int32_t>(row) - 1;
    if (!HoldsChild(record, menu, kMenuItem, position)) record.object = menu->GetItem(position).Get();
    record.object.SetClient(this);
  });
  Invalidate(false);
  const CRect client = GetClientRect();
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
  UpdateVScrollRange();
}

bool RZMenuTable::EnsureItems(unsigned row) {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr) return false;
  bool made = false;
  while (static_cast<unsigned>(menu->GetItemCount()) + 1 <= row) {
    const AFXPtrLock<RZMenuItem> item = menu->AddItem(menu->GetItemCount());
    item->SetType(0);
    RowData& record = GetRow(static_cast<unsigned>(menu->GetItemCount()));
    record.object = item.Get();
    record.object.SetClient(this);
    made = true;
  }
  return made;
}

void RZMenuTable::Update(AFXChanged& notice) {
  if (dynamic_cast<RZRTCObjectUnregister*>(&notice) != nullptr) {
    // The rows and the table let go first, so that the revert's own notice does not fill
    // the rows again; the local lock keeps the menu until it has been reverted.
    const AFXPtrLock<RZRTCObject> menu = GetDocument();
    ClearRows();
    SetDocument(nullptr);
    if (menu) menu->Revert();
    return;
  }
  if (dynamic_cast<RZMenuInfoChanged*>(&notice) != nullptr || dynamic_cast<RZMenuMediaChanged*>(&notice) != nullptr) {
    return;
  }
  // Another window changed the menu: the rows may now show other lines than the one the
  // editor is open on.
  const AFXCell edited = GetEditorCell();
  const unsigned pastLines = RowsPastTheLines(edited);
  FillRows();
  if (edited.IsSet()) FollowEditedLine(edited, pastLines);
}

unsigned RZMenuTable::RowsPastTheLines(const AFXCell& edited) {
  if (!edited.IsSet() || editedLine_ != 0) return 0;
  unsigned lastLine = edited.row - 1;
  while (lastLine > 0 && !GetRow(lastLine).object) --lastLine;
  return edited.row - lastLine;
}

void RZMenuTable::LoadEditor(bool selectAll) {
  RZListTableBase::LoadEditor(selectAll);
  RZMenuItem* item = GetRowItem(GetEditorCell().row);
  editedLine_ = item != nullptr ? item->GetChildId() : 0;
}

void RZMenuTable::FollowEditedLine(const AFXCell& edited, unsigned pastLines) {
  RZMenu* menu = GetMenuDocument();
  AFXCellEditor* editor = GetCellEditor();
  if (menu == nullptr || editor == nullptr) return;
  // The editor goes with its line; a line gone goes past the lines as a new one, so that
  // what is being typed lands on no other line.
  const auto count = static_cast<unsigned>(menu->GetItemCount());
  unsigned row = count + std::max(pastLines, 1u);
  if (const AFXPtrLock<RZRTCObject> item = editedLine_ != 0 ? menu->FindChild(kMenuItem, editedLine_) : nullptr) {
    row = static_cast<unsigned>(item->GetPosition()) + 1;
  }
  if (row != edited.row) {
    SetEditorCell(AFXCell(row, edited.col));
    SetCaretCell(GetEditorCell());
    PlaceEditor();
    RefreshCell(edited);
  }
  // What was not typed into yet shows the line as it now is.
  if (!editor->GetModify()) LoadEditor(false);
}

AFXPtrLock<RZRTCObject> RZMenuTable::GetRowObject(const AFXCell& cell) {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr || cell.row == 0) return nullptr;
  return menu->GetItem(static_cast<int>(cell.row) - 1).Get();
}

AFXPtrLock<RZRTCObject> RZMenuTable::GetRowDocument(const AFXCell& /*cell*/) { return GetMenuDocument(); }

RTCTag RZMenuTable::GetRowObjectTag(const AFXCell& /*cell*/) { return kMenuItem; }

void RZMenuTable::RemoveRows(unsigned count, unsigned firstRow) {
  if (count == 0 || firstRow == 0) return;
  if (RZMenu* menu = GetMenuDocument()) {
    menu->RemoveRange(static_cast<int>(firstRow) - 1, static_cast<int>(firstRow + count) - 2);
  }
  // The grid's rows go before the refill, which brings the table back to its least rows.
  RZListTableBase::RemoveRows(count, firstRow);
  NotifyDocumentChanged();
}

// --- Cells ---

std::optional<std::string> RZMenuTable::GetCellData(const AFXCell& cell) const {
  if (!IsValidCell(cell)) return std::nullopt;
  if (cell.col != kindCol && cell.col != textCol) return std::string();
  if (cell.row >= rows.GetLength()) return std::string();
  // Reading an entry the store holds changes nothing; the store only lacks a const reader.
  const RowData& row = const_cast<RZRowStore&>(rows).GetRow(cell.row);
  return cell.col == kindCol ? std::string(row.GetKind()) : row.text;
}

void RZMenuTable::SetCellData(const AFXCell& cell, std::optional<std::string> text) {
  if (!IsValidCell(cell) || GetMenuDocument() == nullptr) return;
  RowData& row = GetRow(cell.row);
  if (!row.object && !text) return;
  // Items made for the row are a change of their own, which every table must hear.
  bool changed = EnsureItems(cell.row);
  // The row reaches the item at its position, also one that another table made.
  if (!row.object) {
    row.object = GetMenuDocument()->GetItem(static_cast<int>(cell.row) - 1).Get();
    row.object.SetClient(this);
  }
  auto* item = dynamic_cast<RZMenuItem*>(row.object.Get());
  if (item == nullptr) return;
  if (cell.col == kindCol) {
    const char kind = text && !text->empty() ? (*text)[0] : 0;
    if (kind != row.kind[0]) {
      row.SetKind(kind);
      item->SetType(kind);
      changed = true;
    }
  } else if (cell.col == textCol) {
    std::string value = text.value_or(std::string());
    if (item->GetText() != value) {
      item->SetText(value);
      row.text = std::move(value);
      changed = true;
    }
  }
  if (!changed) return;
  // The row's record no longer shows what its height was measured for.
  InvalidateRowHeight(cell.row);
  RefreshCell(cell);
  NotifyDocumentChanged();
}

bool RZMenuTable::IsEditableCell(const AFXCell& cell) const {
  return (cell.row == 0 && cell.col == 0) || cell.col == textCol;
}

int RZMenuTable::CalcRowHeight(unsigned row) const {
  return std::max(kMinRowHeight, RZListTableBase::CalcRowHeight(row));
}

int RZMenuTable::GoToRow(unsigned row, bool selectAll) {
  if (row == 0 || row > GetRowCount() + 1) return 0;
  MoveEditor(AFXCell(row, textCol), selectAll);
  return 1;
}

// --- Snapshots ---

RTCStatus RZMenuTable::WriteMenuSnapshot(RZSharedMemFile& file) {
  const RZMenu* menu = GetMenuDocument();
  if (menu == nullptr) return RTCStatus::Error("the table shows no menu");
  return RZMenuSnapshot::Write(*menu, file);
}

RTCStatus RZMenuTable::ReadMenuSnapshot(RZSharedMemFile& file) {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr) return RTCStatus::Error("the table shows no menu");
  // The table's commands change lines only: the image gives the lines back and leaves the
  // header values and the picture, which the editor window changes on its own, as they are.
  // The image changes only when the file holds one.
  AFXPtrLock<RZMenu> image(new RZMenu());
  const RTCStatus status = RZMenuSnapshot::Read(*image, file);
  if (status.ok() && image->IsModified()) menu->ReplaceItems(*image->GetPropertyList());
  return status;
}

void RZMenuTable::RestoreMenuSnapshot(AFXGlobalHandle block) {
  // An editor left open goes with its line, wherever the restored lines put it.
  const AFXCell edited = GetEditorCell();
  const unsigned pastLines = RowsPastTheLines(edited);
  {
    RZSharedMemFile file(block);
    ReadMenuSnapshot(file);
  }
  UnselectAllCells();
  NotifyDocumentChanged();
  if (edited.IsSet()) FollowEditedLine(edited, pastLines);
}

bool RZMenuTable::RunWrapped(unsigned labelId, bool always, const std::function<bool()>& change) {
  if (GetMenuDocument() == nullptr) return false;
  // Typing not yet recorded is a step of its own, before this one.
  CommitTyping();
  RZSharedMemFile before;
  WriteMenuSnapshot(before);
  ++wrapDepth_;
  const bool changed = change();
  --wrapDepth_;
  // The change may have let go of the menu (a dialog in between): nothing to record then.
  const bool recorded = (changed || always) && GetMenuDocument() != nullptr;
  if (recorded) {
    RZSharedMemFile after;
    WriteMenuSnapshot(after);
    RZMenuTable& recorder = GetStepRecorderAs<RZMenuTable>();
    recorder.AddUndo(std::make_unique<RZMenuTableUndo>(recorder, before.Detach(), after.Detach(), labelId));
  }
  if (recorded || noticeHeld_) NotifyDocumentChanged();
  return changed;
}

void RZMenuTable::NotifyDocumentChanged() {
  noticeHeld_ = wrapDepth_ > 0;
  if (noticeHeld_) {
    FillRows();
  } else {
    RZListTableBase::NotifyDocumentChanged();
  }
}

bool RZMenuTable::RecordLineChange(unsigned labelId, const std::function<bool()>& change) {
  return RunWrapped(labelId, false, change);
}

RZEditTableControl::RowState RZMenuTable::SaveRowState(unsigned row) {
  RZMenu* menu = GetMenuDocument();
  if (menu == nullptr || row == 0) return std::nullopt;
  // A row past the lines holds what an emptied line holds: nothing.
  const RTCPropertyList* list =
      static_cast<int>(row) <= menu->GetItemCount() ? menu->GetItem(static_cast<int>(row) - 1)->GetPropertyList() : nullptr;
  return RTCEncodeList(list != nullptr ? *list : RTCPropertyList());
}

void RZMenuTable::RestoreRowState(unsigned row, const std::vector<std::uint8_t>& state) {
  RZMenu* menu = GetMenuDocument();
  RTCPropertyList list;
  if (menu == nullptr || row == 0 || !RTCDecodeList(state, list).ok()) return;
  EnsureItems(row);
  const AFXPtrLock<RZMenuItem> item = menu->GetItem(static_cast<int>(row) - 1);
  item->EditPropertyList() = std::move(list);
  item->Changed();
  NotifyDocumentChanged();
}

// --- Line commands ---

bool RZMenuTable::IsRowSelected(unsigned row) const { return CellIsSelected(AFXCell(row, numberCol)); }

// Where the change embeds a recipe it goes through EmbedRecipe below, which records the
// embedding first; this step's before-image is then the state before the embedding.
int RZMenuTable::ChangeRowProperty(char kind) {
  const bool changed =
      RunWrapped(kStrUndoChangeProperty, false, [&] { return RZListTableBase::ChangeRowProperty(kind) == 1; });
  return changed ? 1 : 0;
}

int RZMenuTable::EmbedRecipe() {
  // The items made for the row are part of the step, so that undo takes them away too.
  bool madeItems = false;
  const bool changed = RunWrapped(kStrUndoInsertLine, false, [&] {
    madeItems = EnsureItems(GetCaretCell().row);
    return RZListTableBase::EmbedRecipe() == 1;
  });
  // A cancelled embedding leaves the items made for its row, which the other tables hear.
  if (!changed && madeItems) NotifyDocumentChanged();
  return changed ? 1 : 0;
}

void RZMenuTable::InsertLineAtCell() {
  const AFXCell caret = GetCaretCell();
  RZMenu* menu = GetMenuDocument();
  if (!IsValidCell(caret) || menu == nullptr) return;
  CloseEditor();
  RunWrapped(kStrUndoInsertLine, true, [&] {
    EnsureItems(caret.row);
    menu->AddItem(static_cast<int>(caret.row) - 1);
    return true;
  });
  UnselectAllCells();
  SelectRow(caret.row, true);
  const CRect client = GetClientRect();
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
  UpdateVScrollRange();
}

void RZMenuTable::DeleteSelectedLines() {
  RunWrapped(kStrUndoDeleteLines, true, [&] {
    std::set<unsigned> selected;
    for (AFXCell cell; GetNextSelectedRow(cell);) selected.insert(cell.row);
    RemoveLines(selected);
    // Fewer rows may no longer fill the window.
    UpdateVScrollRange();
    return !selected.empty();
  });
}

void RZMenuTable::RemoveLines(const std::set<unsigned>& rows) {
  RZMenu* menu = GetMenuDocument();
  // Each run of neighbouring rows goes in one step, from the highest run down, so that the
  // rows still to go keep their numbers; the caller tells the document once at the end.
  for (auto run = rows.rbegin(); run != rows.rend();) {
    const unsigned last = *run;
    unsigned first = last;
    while (++run != rows.rend() && *run == first - 1) --first;
    if (menu != nullptr) menu->RemoveRange(static_cast<int>(first) - 1, static_cast<int>(last) - 1);
    RZListTableBase::RemoveRows(last - first + 1, first);
  }
}

void RZMenuTable::ClearSelectedLines() {
  RunWrapped(kStrUndoClearLines, true, [&] {
    std::set<unsigned> selected;
    for (AFXCell cell; GetNextSelectedRow(cell);) selected.insert(cell.row);
    bool cleared = false;
    for (unsigned row : selected) {
      // Rows past the items hold none and are passed over.
      if (RZMenuItem* item = GetRowItem(row)) {
        item->EditPropertyList().Clear();
        item->Changed();
        cleared = true;
      }
    }
    return cleared;
  });
}

// --- Nutrition links ---

void RZMenuTable::RemoveNutritionFunction() {
  const AFXPtrLock<RZMenuItem> item = GetCaretIngredient();
  if (!item) return;
  RunWrapped(kStrUndoRemoveNutrition, false, [&] {
    if (item->GetIngredientLink() == kNutritionRemoved) return false;
    item->SetIngredientLink(kNutritionRemoved);
    return true;
  });
}

void RZMenuTable::ResetNutritionFunction() {
  const AFXPtrLock<RZMenuItem> item = GetCaretIngredient();
  if (!item) return;
  RunWrapped(kStrUndoResetNutrition, false, [&] {
    if (item->GetIngredientLink() == 0) return false;
    item->RemoveIngredientLink();
    return true;
  });
}

void RZMenuTable::CreateNutritionLink() {
  const AFXPtrLock<RZMenuItem> item = GetCaretIngredient();
  if (!item || !ConfirmNutritionLink(*item, MB_ICONQUESTION)) return;
  RunWrapped(kStrUndoCreateNutritionLink, false, [&] { return EditNutritionLink(*item); });
}
