// The table base's data transfer: cut, copy and paste of lines through the clipboard, drag
// and drop of lines, and the reference lists of the selected rows' objects.
#include <optional>
#include <set>
#include <utility>

#include "clipboard/AFXGlobalClipboard.h"
#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordReader.h"
#include "clipboard/RZRecordWriter.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "table/RZListTableBase.h"
#include "table/RZListTableBaseDataSource.h"

// --- Copy ---

bool RZListTableBase::CanCopy(AFXCmdUI* cmdUI) {
  const bool enabled = AnyCellSelected() && !GetRow(GetCaretCell().row).IsEmptyRow();
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

AFXGlobalHandle RZListTableBase::WriteSelectedRows() {
  const RTCPropertyList none;
  RZRecordWriter writer;
  for (AFXCell cell; GetNextSelectedRow(cell);) {
    const AFXPtrLock<RZRTCObject> object = GetRow(cell.row).object;
    const auto source = static_cast<std::int32_t>(cell.row);
    if (!object) {
      // Readers stop at a row without object.
      writer.AddEnd(GetRowObjectTag(cell), source);
      continue;
    }
    const RTCPropertyList* list = object->GetPropertyList();
    // Both sides lvalues, so that the row's list is written where it stands, not copied.
    writer.Add(object->GetObjectType(), source, list != nullptr ? *list : none);
  }
  return writer.IsEmpty() ? AFXGlobalHandle() : writer.ToGlobal();
}

void RZListTableBase::CopyRows() {
  AFXCell first;
  if (!GetNextSelectedRow(first)) return;
  const unsigned format = RZClipboardFormats::ForRecordTag(GetRowObjectTag(first));
  AFXGlobalBlock block(WriteSelectedRows());
  if (format == 0 || !block) return;
  // The clipboard takes the block over, or frees it when it refuses it.
  AFXGlobalClipboard::Get().SetData(format, block.Release());
}

// --- Paste ---

bool RZListTableBase::CanPaste(AFXCmdUI* cmdUI) {
  const AFXCell caret = GetCaretCell();
  AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
  bool enabled = IsValidCell(caret) && (clipboard.IsFormatAvailable(RZClipboardFormats::RecipeList()) ||
                                        clipboard.IsFormatAvailable(RZClipboardFormats::MenuItemRecords()));
  if (enabled) {
    const std::int32_t level = GetRow(caret.row).level;
    enabled = level >= kMealRowLevel && level <= kEmptyRowLevel;
  }
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

void RZListTableBase::Paste() {
  if (CanPaste()) {
    PasteRows();
    return;
  }
  AFXCellEditor* editor = GetCellEditor();
  if (editor != nullptr && IsEditorVisible() && AFXGlobalClipboard::Get().IsFormatAvailable(CF_TEXT)) editor->Paste();
}

void RZListTableBase::PasteRows() {
  const AFXCell at = GetCaretCell().IsSet() ? GetCaretCell() : GetEditorCell();
  CloseEditor();
  AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
  if (clipboard.IsFormatAvailable(RZClipboardFormats::RecipeList())) {
    AFXDataObject data;
    data.AttachClipboard();
    PasteRecipes(at.row, &data);
    return;
  }
  if (clipboard.IsFormatAvailable(CF_BITMAP) || clipboard.IsFormatAvailable(CF_DIB)) return;
  std::optional<RZRecordReader> records;
  clipboard.Open();
  for (unsigned format : {RZClipboardFormats::MenuRecords(), RZClipboardFormats::DayRecords(),
                          RZClipboardFormats::MenuItemRecords()}) {
    if (clipboard.IsFormatAvailable(format)) {
      // The reader copies the clipboard's block, which is only lent while it is open.
      records.emplace(clipboard.GetData(format));
      break;
    }
  }
  clipboard.Close();
  if (!records || !at.IsSet()) return;
  InsertClipboardRefs(*records, at.row, at.col, true, false);
  UnselectAllCells();
}

void RZListTableBase::Clear() {
  ClearSelectedLines();
  const CRect client = GetClientRect();
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

// --- Drag and drop ---

bool RZListTableBase::StartDrag(CPoint point) {
  AFXCell cell;
  if (!IsDragEnabled() || !GetCellHitBy(point, cell) || !CellIsSelected(cell) || GetRow(cell.row).IsEmptyRow()) {
    return false;
  }
  AFXCell first;
  GetNextSelectedRow(first);
  const RTCTag tag = GetRowObjectTag(first);
  RZListTableBaseDataSource source(*this);
  if (!source.DelayRenderData(RZClipboardFormats::ForRecordTag(tag))) return false;
  source.SetDragLabel(GetSelectionText());
  CRect start(point.x - 5, point.y - 5, point.x + 5, point.y + 5);
  ClientToScreen(&start);
  // Lines of a menu or meals may leave their place; anything else is only copied.
  const DROPEFFECT allowed = DROPEFFECT_COPY | (tag == kMenuItem || tag == kMenuTag ? DROPEFFECT_MOVE : 0);
  const std::set<RZPersistentReference> dragged = SelectedRowReferences();
  // What was typed is a step of its own, before the drag's. A drop into this document, and
  // the removal of the moved lines, are then one step of this table's history: undone, the
  // document is as it was before the drag.
  CommitTyping();
  BeginUndoGroup();
  SetDragging(true);
  tableDragging_ = this;
  const DROPEFFECT effect = source.DoDragDrop(allowed, &start);
  tableDragging_ = nullptr;
  SetDragging(false);
  if (effect == DROPEFFECT_MOVE) {
    // The drop may have shifted the lines (a drop into this document, from any window):
    // the dragged lines leave wherever they now are, and no other line does.
    SelectRowsOf(dragged);
    DeleteSelectedLines();
  }
  EndUndoGroup();
  if (effect == DROPEFFECT_NONE) return false;
  UnselectAllCells();
  return true;
}

RZListTableBase* RZListTableBase::tableDragging_ = nullptr;

RZListTableBase& RZListTableBase::GetStepRecorder() {
  if (tableDragging_ != nullptr && tableDragging_ != this && document && tableDragging_->GetDocument() == document.Get()) {
    return *tableDragging_;
  }
  return *this;
}

std::set<RZPersistentReference> RZListTableBase::SelectedRowReferences() {
  std::set<RZPersistentReference> references;
  for (AFXCell cell; GetNextSelectedRow(cell);) {
    if (const AFXPtrLock<RZRTCObject> object = GetRow(cell.row).object) {
      if (RZPersistentReference reference = object->GetPersistentReference(); !reference.IsEmpty()) {
        references.insert(std::move(reference));
      }
    }
  }
  return references;
}

void RZListTableBase::SelectRowsOf(const std::set<RZPersistentReference>& references) {
  UnselectAllCells();
  const unsigned lastRow = GetLastRow();
  for (unsigned row = 1; row <= lastRow && !references.empty(); ++row) {
    const AFXPtrLock<RZRTCObject> object = GetRow(row).object;
    if (object && references.count(object->GetPersistentReference()) != 0) SelectRow(row, true);
  }
}

int RZListTableBase::DropData(AFXDataObject* data, DROPEFFECT /*effect*/, CPoint point) {
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(point, cell) || CellIsSelected(cell)) return 0;
  const AFXGlobalBlock block(data->GetGlobalData(GetDragFormat()));
  if (!block) return 0;
  RZRecordReader records(block.Get());
  // A drop that inserted nothing (refused lines) is no move: the source keeps its lines.
  const int used = InsertClipboardRefs(records, cell.row, cell.col, true, false);
  SetFocus();
  return used > 0 ? 1 : 0;
}

bool RZListTableBaseDataSource::OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) {
  if (format == RZClipboardFormats::MenuList() || format == RZClipboardFormats::MealPlanList()) return false;
  // The stream goes into a new block; a requester's own block is left as it is.
  if (*handle) return false;
  *handle = table_.WriteSelectedRows();
  return static_cast<bool>(*handle);
}

// --- Reference lists ---

void RZListTableBase::PutReferenceLists(AFXDataSource* source) {
  AFXCell first;
  if (source == nullptr || !GetNextSelectedRow(first)) return;
  const AFXPtrLock<RZRTCObject> firstObject = GetRowObject(first);
  const unsigned format = RZClipboardFormats::ReferenceListFor(firstObject ? firstObject->GetObjectType() : 0);
  if (format == 0) return;
  RZClipboardRefList list(format);
  for (AFXCell cell; GetNextSelectedRow(cell);) list.AddItem(GetRowObject(cell).Get());
  list.SetToDataSource(source);
}
