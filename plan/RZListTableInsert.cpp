// What the meal-plan table brings into its days: a meal of a course, a day with its three
// meals, and stored menus pasted or dropped onto its rows. Meals go in course order
// (RZMealPlacer), and every change is one undo step over the days it touched.
#include "clipboard/AFXGlobalClipboard.h"
#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "placing/RZMealPlacer.h"
#include "plan/RZDayEditRecorder.h"
#include "plan/RZDaySnapshotWriter.h"
#include "plan/RZListTable.h"
#include "plan/RZListTableOwner.h"
#include "plan/RZMealplanDayInsertDeleteUndo.h"
#include "resources/PlanTableResources.h"

namespace {

// The stored menus of the list, in its order; references that are not menus are passed over.
std::vector<AFXPtrLock<RZMenu>> MenusOf(const RZClipboardRefList& list) {
  std::vector<AFXPtrLock<RZMenu>> menus;
  int first = 0;
  int last = -1;
  list.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    const AFXPtrLock<RZObject> object = list.GetItem(i).Dereference();
    if (auto* menu = dynamic_cast<RZMenu*>(object.Get())) menus.emplace_back(menu);
  }
  return menus;
}

RTCPropertyList ListOf(const RZMenu& menu) {
  const RTCPropertyList* list = menu.GetPropertyList();
  return list != nullptr ? *list : RTCPropertyList();
}

}  // namespace

const AFXCommandMap* RZListTable::GetCommandMap() const {
  static const AFXCommandTable<RZListTable> table =
      AFXCommandTable<RZListTable>(RZListTableBase::GetCommandMap())
          .On(kCmdInsertDay, &RZListTable::OnInsertDay)
          .OnUpdate(kCmdInsertDay, &RZListTable::OnUpdateInsertDay)
          .OnRange(kCmdInsertFirstCourse, kCmdInsertLastCourse, &RZListTable::OnInsertMeal)
          .OnUpdateRange(kCmdInsertFirstCourse, kCmdInsertLastCourse, &RZListTable::OnUpdateInsertMeal);
  return &table;
}

void RZListTable::OnInsertMeal(unsigned id) { InsertMeal(static_cast<int>(id - kCmdInsertFirstCourse) + 1); }

void RZListTable::OnUpdateInsertMeal(AFXCmdUI* cmdUI) {
  CanInsertMeal(static_cast<int>(cmdUI->GetID() - kCmdInsertFirstCourse) + 1, cmdUI);
}

void RZListTable::OnInsertDay() { InsertDay(); }

void RZListTable::OnUpdateInsertDay(AFXCmdUI* cmdUI) { CanInsertDay(cmdUI); }

// --- Meals and days ---

bool RZListTable::CanInsertMeal(int course, AFXCmdUI* cmdUI) {
  const AFXPtrLock<RZDay> day = GetCurrentDay();
  bool can = day != nullptr;
  for (int i = 0; can && i < day->GetMenuCount(); ++i) can = day->GetMenu(i)->GetCourse() != course;
  if (cmdUI != nullptr) cmdUI->Enable(can);
  return can;
}

void RZListTable::InsertMeal(int course) {
  const AFXPtrLock<RZDay> day = GetCurrentDay();
  if (!day) return;
  CloseEditor();
  UnselectAllCells();
  const std::optional<std::string> name = GetCourseName(course);
  RunDayEdit(kStrUndoInsertMeal, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    // After every meal of this course or an earlier one.
    int position = 0;
    while (position < day->GetMenuCount() && day->GetMenu(position)->GetCourse() <= course) ++position;
    AFXPtrLock<RZMenu> meal = day->AddMenu(position);
    meal->SetCourse(course, name.value_or(""));
    meal->SetTitle(name.value_or(""));
    TellDocument();
  });
}

bool RZListTable::CanInsertDay(AFXCmdUI* cmdUI) {
  // The plan comes from the document shown, not from a row: a plan with no day shown can
  // get one too.
  const bool can = GetPlanDocument() != nullptr;
  if (cmdUI != nullptr) cmdUI->Enable(can);
  return can;
}

void RZListTable::InsertDay() {
  RZPlanner* plan = GetPlanDocument();
  if (plan == nullptr) return;
  CloseEditor();
  const AFXPtrLock<RZDay> current = GetCurrentDay();
  const int position = current ? current->GetPosition() : plan->GetLastDay();
  const AFXPtrLock<RZDay> day = plan->InsertDay(position);
  RZMealPlacer(this).AddPlaceholders(*day);
  if (owner_ != nullptr) owner_->GetShownDays().FollowPlan(*plan);
  RZSharedMemFile inserted;
  RZDaySnapshotWriter::Write(*day, inserted);
  AddUndo(std::make_unique<RZMealplanDayInsertDeleteUndo>(*this, inserted.Detach(), AFXGlobalBlock(), kStrUndoInsertDays));
  UnselectAllCells();
  NotifyDocumentChanged();
  // A day added after the last comes into view.
  if (position + 1 == plan->GetLastDay()) ScrollToDay(static_cast<unsigned>(position) + 1);
}

void RZListTable::ScrollToDay(unsigned k) {
  unsigned seen = 0;
  for (unsigned row = 1; row <= GetRowCount(); ++row) {
    if (dynamic_cast<RZDay*>(GetRow(row).object.Get()) == nullptr || ++seen < k) continue;
    int top = 0;
    for (unsigned above = 1; above < row; ++above) top += GetRowHeight(above);
    SetVScrollPos(top);
    Invalidate(false);
    return;
  }
}

// --- Menus ---

int RZListTable::InsertMenus(unsigned row, AFXDataObject* data) {
  if (data == nullptr || row == 0 || row > GetRowCount() || !data->IsDataAvailable(RZClipboardFormats::MenuList())) {
    return 0;
  }
  const AFXPtrLock<RZDay> day = GetDayOfRow(row);
  if (!day) return 0;
  const RZClipboardRefList list(*data, RZClipboardFormats::kMenuListName);
  const RowData& target = GetRow(row);
  const AFXPtrLock<RZRTCObject> object = target.object;
  const bool newItemRow = target.IsEmptyRow();
  const RZMealPlacer placer(this);
  int placed = 0;
  RunDayEdit(kStrUndoInsertMenus, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    for (const AFXPtrLock<RZMenu>& source : MenusOf(list)) {
      // The stored menu stays as it is: only its copy loses its trailing empty items.
      const RTCPropertyList copy = RZMealPlacer::WithoutTrailingEmptyItems(ListOf(*source));
      if (dynamic_cast<RZDay*>(object.Get()) != nullptr) {
        // The course is 0 or unknown: asked. Unknown courses are not formatted into 9078.
        const std::optional<int> course = placer.ChooseCourse(source->GetCourse());
        if (!course) continue;
        const std::optional<int> position = placer.MakeRoom(*day, *course);
        if (!position) continue;
        placer.Fill(*day, *position, copy, *course);
        ++placed;
        continue;
      }
      auto* meal = dynamic_cast<RZMenu*>(newItemRow ? object.Get() : nullptr);
      if (auto* onMeal = dynamic_cast<RZMenu*>(object.Get()); onMeal != nullptr && !newItemRow) {
        // A meal row takes the first menu only, in place of its own meal.
        if (placer.ConfirmReplace(*onMeal, source->GetCourse())) {
          placer.FillMeal(*onMeal, copy, onMeal->GetCourse());
          ++placed;
        }
        break;
      }
      // An item row or a new-item row: the menu's items go in before the item, or after the
      // last item.
      int position = 0;
      if (meal != nullptr) {
        position = meal->GetItemCount();
      } else if (object) {
        meal = dynamic_cast<RZMenu*>(object->GetParent());
        position = object->GetPosition();
      }
      if (meal == nullptr) break;
      for (const auto& [key, entry] : copy.GetEntries()) {
        if (key.tag != kMenuItem || entry.GetList() == nullptr) continue;
        AFXPtrLock<RZMenuItem> item = meal->AddItem(position++);
        CopyPropertyList(item->EditPropertyList(), *entry.GetList());
        item->Changed();
      }
      ++placed;
    }
    if (placed > 0) TellDocument();
  });
  return placed > 0 ? 1 : 0;
}

// --- Recipes ---

int RZListTable::PasteRecipes(unsigned row, AFXDataObject* data) {
  if (data == nullptr || row == 0 || row > GetRowCount() || !data->IsDataAvailable(RZClipboardFormats::RecipeList())) {
    return 0;
  }
  const RowData& target = GetRow(row);
  const bool mealRow = !target.IsEmptyRow() && dynamic_cast<RZMenu*>(target.object.Get()) != nullptr;
  // Only meals take recipes: on a meal row or a new-item row appended, on an item row
  // inserted before the item (or written over it, when the row is selected).
  const bool appends = mealRow || target.IsEmptyRow();
  auto* meal = dynamic_cast<RZMenu*>(appends ? target.object.Get() : target.object ? target.object->GetParent() : nullptr);
  const AFXPtrLock<RZDay> day = GetDayOfRow(row);
  if (meal == nullptr || !day) return 0;
  const RZClipboardRefList list(*data, RZClipboardFormats::kRecipeListName);
  int pasted = 0;
  RunDayEdit(kStrUndoPasteRecipes, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    // The rows keep their layout until the step ends: `at` walks them from the target row.
    unsigned at = row;
    int position = appends ? meal->GetItemCount() : target.object->GetPosition();
    int first = 0;
    int last = -1;
    list.GetItemRange(first, last);
    for (int i = first; i <= last; ++i) {
      const RZPersistentReference reference = list.GetItem(i);
      if (reference.GetRZObjectType() != kRecipe) continue;
      const bool overwrites = !appends && at <= GetRowCount() && IsItemRowLevel(GetRow(at).level) &&
                              GetRow(at).object && GetRow(at).object->GetParent() == meal && CellIsSelected(AFXCell(at, kTextCol));
      AFXPtrLock<RZMenuItem> item = overwrites ? meal->GetItem(position) : meal->AddItem(appends ? meal->GetItemCount() : position);
      item->SetType('R');
      const AFXPtrLock<RZObject> object = reference.Dereference();
      if (const auto* recipe = dynamic_cast<RZRecipe*>(object.Get())) item->SetText(recipe->GetTitle());
      item->SetEmbeddedRecipe(reference);
      ++position;
      // A written-over row hands on to the row under it; an inserted item stays before the same row.
      if (overwrites) ++at;
      ++pasted;
    }
    if (pasted > 0) TellDocument();
  });
  return pasted > 0 ? 1 : 0;
}

// --- Paste and drop ---

bool RZListTable::CanDropData(AFXDataObject* data) {
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(GetDragPoint(), cell)) return false;
  // Rows dragged from this table cannot land on themselves.
  if (IsDragging() && CellIsSelected(cell)) return false;
  if (data->IsDataAvailable(RZClipboardFormats::RecipeList())) {
    const RowData& row = GetRow(cell.row);
    return IsItemRowLevel(row.level) || row.IsEmptyRow();
  }
  for (unsigned format : {RZClipboardFormats::MenuList(), RZClipboardFormats::MealPlanList(),
                          RZClipboardFormats::MealPlanRecords(), RZClipboardFormats::DayRecords(),
                          RZClipboardFormats::MenuRecords(), RZClipboardFormats::MenuItemRecords()}) {
    if (data->IsDataAvailable(format)) return true;
  }
  return false;
}

int RZListTable::DropData(AFXDataObject* data, DROPEFFECT /*effect*/, CPoint point) {
  CloseEditor();
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(point, cell)) return 0;
  if (IsDragging() && CellIsSelected(cell)) return 0;
  // A drop that changed nothing says so, so that a moving source keeps what it dragged.
  int result = 0;
  if (data->IsDataAvailable(RZClipboardFormats::RecipeList())) {
    const RowData& row = GetRow(cell.row);
    if (IsItemRowLevel(row.level) || row.IsEmptyRow()) result = PasteRecipes(cell.row, data);
  } else if (data->IsDataAvailable(RZClipboardFormats::MenuList())) {
    result = InsertMenus(cell.row, data);
  } else if (data->IsDataAvailable(RZClipboardFormats::MealPlanList())) {
    result = InsertDayPlans(cell.row, data);
  }
  SetFocus();
  return result;
}

bool RZListTable::CanPaste(AFXCmdUI* cmdUI) {
  AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
  AFXCell first;
  for (unsigned row = 1; AnyCellSelected() && !first.IsSet() && row <= GetRowCount(); ++row) {
    for (unsigned col = 1; col <= kColCount && !first.IsSet(); ++col) {
      if (CellIsSelected(AFXCell(row, col))) first = AFXCell(row, col);
    }
  }
  // Stored menus go onto rows of every level, stored plans onto any but new-item rows;
  // anything else is the base's.
  const bool can = first.IsSet() && (clipboard.IsFormatAvailable(RZClipboardFormats::MenuList()) ||
                                     (clipboard.IsFormatAvailable(RZClipboardFormats::MealPlanList()) &&
                                      !GetRow(first.row).IsEmptyRow()));
  if (!can) return RZListTableBase::CanPaste(cmdUI);
  if (cmdUI != nullptr) cmdUI->Enable(true);
  return true;
}

void RZListTable::PasteRows() {
  AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
  const bool menus = clipboard.IsFormatAvailable(RZClipboardFormats::MenuList());
  const bool recipes = clipboard.IsFormatAvailable(RZClipboardFormats::RecipeList());
  const bool plans = clipboard.IsFormatAvailable(RZClipboardFormats::MealPlanList());
  if (!menus && !recipes && !plans) {
    RZListTableBase::PasteRows();
    return;
  }
  CloseEditor();
  const AFXCell caret = GetCaretCell();
  if (IsValidCell(caret)) {
    AFXDataObject data;
    data.AttachClipboard();
    if (menus) {
      InsertMenus(caret.row, &data);
    } else if (recipes) {
      PasteRecipes(caret.row, &data);
    } else {
      InsertDayPlans(caret.row, &data);
    }
  }
  UnselectAllCells();
}
