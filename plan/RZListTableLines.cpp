// The meal-plan table's line commands and their undo steps: each command runs between
// snapshots of the days it touches and is recorded as one step; the editor's undo of
// typing keeps the image of the typed row's day. Also what the undo commands run: putting
// day images back.
#include <algorithm>
#include <set>

#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "plan/RZDayEditRecorder.h"
#include "plan/RZDaySnapshotReader.h"
#include "plan/RZDaySnapshotWriter.h"
#include "plan/RZListTable.h"
#include "plan/RZListTableOwner.h"
#include "plan/RZMealplanDayEditUndo.h"
#include "plan/RZMealplanDayInsertDeleteUndo.h"
#include "resources/MenuTableResources.h"
#include "resources/PlanTableResources.h"

namespace {

constexpr long kSecondsPerDay = 86400;

// The day's whole data becomes the image's; an image that is not a property list changes
// nothing.
void PutImage(RZDay& day, const RZDayRecord& record) {
  RTCPropertyList image;
  if (!RTCDecodeList(record.data, image).ok()) return;
  CopyPropertyList(day.EditPropertyList(), image);
  day.Changed();
}

}  // namespace

// --- Recording ---

void RZListTable::TellDocument() {
  if (stepDepth_ > 0) {
    noticePending_ = true;
    return;
  }
  NotifyDocumentChanged();
}

void RZListTable::EndStep() {
  --stepDepth_;
  if (stepDepth_ == 0 && noticePending_) {
    noticePending_ = false;
    NotifyDocumentChanged();
  }
}

void RZListTable::UpdateEditorCell() {
  // The typed text and the kind it settles are one edit: one notice, one refill.
  ++stepDepth_;
  RZListTableBase::UpdateEditorCell();
  EndStep();
}

void RZListTable::RunDayEdit(unsigned labelId, const std::function<void(RZDayEditRecorder&)>& change) {
  if (!GetDocument()) return;
  RZDayEditRecorder recorder;
  ++stepDepth_;
  change(recorder);
  recorder.Finish();
  // The change may have let go of the document (a dialog in between): nothing to record.
  RZListTable& history = GetStepRecorderAs<RZListTable>();
  if (GetDocument() != nullptr) {
    if (recorder.HasDeletions()) {
      history.AddUndo(std::make_unique<RZMealplanDayInsertDeleteUndo>(
          history, AFXGlobalBlock(), recorder.TakeDeleted(), labelId, recorder.TakeBefore(), recorder.TakeAfter()));
    } else if (recorder.HasEdits()) {
      history.AddUndo(
          std::make_unique<RZMealplanDayEditUndo>(history, recorder.TakeBefore(), recorder.TakeAfter(), labelId));
    }
  }
  EndStep();
}

bool RZListTable::RunCaretDayEdit(unsigned labelId, const std::function<bool()>& change) {
  const AFXPtrLock<RZDay> day = GetCurrentDay();
  if (!day) return false;
  bool changed = false;
  RunDayEdit(labelId, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    changed = change();
  });
  return changed;
}

bool RZListTable::RecordLineChange(unsigned labelId, const std::function<bool()>& change) {
  std::vector<AFXPtrLock<RZDay>> days;
  if (owner_ != nullptr) {
    for (unsigned i = 0; i < owner_->GetShownDays().GetCount(); ++i) days.push_back(owner_->GetShownDays().Get(i));
  }
  bool changed = false;
  RunDayEdit(labelId, [&](RZDayEditRecorder& recorder) {
    recorder.TouchAll(days);
    changed = change();
    if (changed) TellDocument();
  });
  return changed;
}

// --- Typing ---

RZEditTableControl::RowState RZListTable::SaveRowState(unsigned row) {
  const AFXPtrLock<RZDay> day = GetDayOfRow(row);
  if (!day) return std::nullopt;
  return RZDaySnapshotWriter::Record(day->GetPosition(), RZDaySnapshotWriter::DayBytes(*day));
}

void RZListTable::RestoreRowState(unsigned /*row*/, const std::vector<std::uint8_t>& state) {
  // The image says where its day is; the row may show another line by now.
  ReplaceDays(RZDaySnapshotReader(state).ReadAll());
  NotifyDocumentChanged();
}

// --- Putting day images back ---

void RZListTable::ReplaceDays(const std::vector<RZDayRecord>& records) {
  RZPlanner* plan = GetPlanDocument();
  RZCalendar* calendar = GetCalendarDocument();
  for (const RZDayRecord& record : records) {
    const AFXPtrLock<RZDay> day = plan != nullptr ? plan->GetDay(static_cast<unsigned>(std::max(record.position, 0)))
                                  : calendar != nullptr ? calendar->GetDay(record.position * kSecondsPerDay)
                                                        : nullptr;
    if (day) PutImage(*day, record);
  }
}

void RZListTable::ApplyDayImages(std::initializer_list<std::pair<DayStep, AFXGlobalHandle>> steps) {
  // The editing ends without a commit: the Edit menu commits what was typed before it
  // undoes, and a commit here would settle the line's kind, a change of its own in the
  // middle of undoing.
  HideEditor();
  SetEditorCell(AFXCell());
  if (AFXCellEditor* editor = GetCellEditor()) editor->Close();
  RZRTCObject* document = GetDocument();
  RZPlanner* plan = GetPlanDocument();
  for (const auto& [step, block] : steps) {
    if (!block || document == nullptr) continue;
    std::vector<RZDayRecord> records = RZDaySnapshotReader(block).ReadAll();
    switch (step) {
      case DayStep::kReplace:
        ReplaceDays(records);
        break;
      case DayStep::kRemove: {
        if (plan == nullptr) break;
        std::set<std::int32_t, std::greater<>> positions;
        for (const RZDayRecord& record : records) positions.insert(record.position);
        for (std::int32_t position : positions) plan->RemoveDayRange(position, position);
        break;
      }
      case DayStep::kReinsert:
        if (plan == nullptr) break;
        std::stable_sort(records.begin(), records.end(),
                         [](const RZDayRecord& a, const RZDayRecord& b) { return a.position < b.position; });
        for (const RZDayRecord& record : records) {
          const AFXPtrLock<RZDay> day = plan->InsertDay(record.position);
          PutImage(*day, record);
        }
        break;
    }
  }
  if (plan != nullptr && owner_ != nullptr) owner_->GetShownDays().FollowPlan(*plan);
  UnselectAllCells();
  NotifyDocumentChanged();
}

// --- Line commands ---

int RZListTable::ChangeRowProperty(char kind) {
  // Where the change embeds a recipe it goes through EmbedRecipe below, which records the
  // embedding as a step of its own first.
  int result = 0;
  RunCaretDayEdit(kStrUndoChangeProperty, [&] {
    result = RZListTableBase::ChangeRowProperty(kind);
    return result == 1;
  });
  return result;
}

int RZListTable::EmbedRecipe() {
  const bool changed = RunCaretDayEdit(kStrUndoInsertLine, [&] { return RZListTableBase::EmbedRecipe() == 1; });
  return changed ? 1 : 0;
}

void RZListTable::InsertLineAtCell() {
  const AFXCell caret = GetCaretCell();
  if (!IsValidCell(caret)) return;
  const RowData& row = GetRow(caret.row);
  const bool newItemRow = row.IsEmptyRow();
  if (!newItemRow && !IsItemRowLevel(row.level)) return;
  const AFXPtrLock<RZRTCObject> object = row.object;
  CloseEditor();
  RunCaretDayEdit(kStrUndoInsertLine, [&] {
    // A new-item row appends to its meal; an item row inserts before its item.
    auto* meal = dynamic_cast<RZMenu*>(newItemRow ? object.Get() : object ? object->GetParent() : nullptr);
    if (meal == nullptr) return false;
    meal->AddItem(newItemRow ? -1 : object->GetPosition());
    TellDocument();
    return true;
  });
  LayoutColumns(GetClientRect().Width());
}

void RZListTable::DeleteCaretLine() {
  const AFXCell caret = GetCaretCell();
  if (!IsValidCell(caret)) return;
  const bool dayRow = GetRow(caret.row).level == kDayRowLevel;
  const AFXPtrLock<RZDay> day = GetDayOfRow(caret.row);
  if (!day) return;
  RunDayEdit(kStrUndoDeleteCaretLine, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    if (RemoveRowData(1, caret.row) > 0 && dayRow) recorder.TouchedDayRemoved();
    TellDocument();
  });
}

bool RZListTable::CanActOnSelection(AFXCmdUI* cmdUI) {
  AFXCell first;
  bool enabled = GetNextSelectedRow(first);
  if (enabled) {
    const std::int32_t level = GetRow(first.row).level;
    enabled = level != kEmptyRowLevel && !(IsCalendar() && level == kDayRowLevel);
  }
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

void RZListTable::DeleteSelectedLines() {
  std::set<unsigned> selected;
  for (AFXCell cell; GetNextSelectedRow(cell);) selected.insert(cell.row);
  if (selected.empty()) return;
  CloseEditor();
  RunDayEdit(kStrUndoDeleteLines, [&](RZDayEditRecorder& recorder) {
    // From the highest row down, so that removing one row never moves a row still to go.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
      const AFXPtrLock<RZDay> day = GetDayOfRow(*row);
      if (!day) continue;
      const bool dayRow = GetRow(*row).level == kDayRowLevel;
      recorder.Touch(*day);
      // Only the days really removed are recorded as deleted (a plan keeps its last one).
      if (RemoveRowData(1, *row) > 0 && dayRow) recorder.TouchedDayRemoved();
    }
    TellDocument();
  });
  UnselectAllCells();
  SetCaretCell(AFXCell());
}

void RZListTable::ClearSelectedLines() {
  std::vector<unsigned> selected;
  for (AFXCell cell; GetNextSelectedRow(cell);) selected.push_back(cell.row);
  if (selected.empty()) return;
  CloseEditor();
  RunDayEdit(kStrUndoClearLines, [&](RZDayEditRecorder& recorder) {
    for (unsigned row : selected) {
      const AFXPtrLock<RZDay> day = GetDayOfRow(row);
      if (!day) continue;
      recorder.Touch(*day);
      RowData& record = GetRow(row);
      if (IsItemRowLevel(record.level)) {
        if (auto* item = dynamic_cast<RZMenuItem*>(record.object.Get())) {
          item->EditPropertyList().Clear();
          item->Changed();
        }
      } else if (record.level == kMealRowLevel) {
        if (auto* meal = dynamic_cast<RZMenu*>(record.object.Get())) {
          meal->SetServings(0);
          meal->SetNotes("");
          meal->SetTime(-1);
        }
      }
    }
    TellDocument();
  });
}

// --- Nutrition links ---

void RZListTable::RemoveNutritionFunction() {
  const AFXPtrLock<RZMenuItem> item = GetCaretIngredient();
  if (!item) return;
  RunCaretDayEdit(kStrUndoRemoveNutrition, [&] {
    if (item->GetIngredientLink() == kNutritionRemoved) return false;
    item->SetIngredientLink(kNutritionRemoved);
    TellDocument();
    return true;
  });
}

void RZListTable::ResetNutritionFunction() {
  const AFXPtrLock<RZMenuItem> item = GetCaretIngredient();
  if (!item) return;
  RunCaretDayEdit(kStrUndoResetNutrition, [&] {
    if (item->GetIngredientLink() == 0) return false;
    item->RemoveIngredientLink();
    TellDocument();
    return true;
  });
}

void RZListTable::CreateNutritionLink() {
  const AFXPtrLock<RZMenuItem> item = GetCaretIngredient();
  if (!item || !ConfirmNutritionLink(*item, MB_ICONWARNING)) return;
  RunCaretDayEdit(kStrUndoCreateNutritionLink, [&] {
    if (!EditNutritionLink(*item)) return false;
    TellDocument();
    return true;
  });
}
