// What the meal-plan table brings into its days: a meal of a course, a day with its three
// meals, and stored menus pasted or dropped onto its rows. Meals go in course order
// (RZMealPlacer), and every change is one undo step over the days it touched.
#include "clipboard/AFXGlobalClipboard.h"
#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordReader.h"
#include "clipboard/RZSameKindRecords.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "placing/RZMealPlacer.h"
#include "plan/RZDayEditRecorder.h"
#include "plan/RZDaySnapshotWriter.h"
#include "plan/RZListTable.h"
#include "plan/RZListTableOwner.h"
#include "plan/RZMealplanDayInsertDeleteUndo.h"
#include "resources/MenuTableResources.h"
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

template <class Object>
RTCPropertyList ListOf(const Object& object) {
  const RTCPropertyList* list = object.GetPropertyList();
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
  if (data == nullptr || !data->IsDataAvailable(RZClipboardFormats::MenuList())) return 0;
  std::vector<RTCPropertyList> menus;
  for (const AFXPtrLock<RZMenu>& menu : MenusOf(RZClipboardRefList(*data, RZClipboardFormats::kMenuListName))) {
    // The stored menu stays as it is: only its copy loses its trailing empty items.
    menus.push_back(RZMealPlacer::WithoutTrailingEmptyItems(ListOf(*menu)));
  }
  return BringMenus(row, menus) > 0 ? 1 : 0;
}

int RZListTable::BringMenus(unsigned row, const std::vector<RTCPropertyList>& menus) {
  const AFXPtrLock<RZDay> day = GetDayOfRow(row);
  if (!day) return 0;
  const RowData& target = GetRow(row);
  const AFXPtrLock<RZRTCObject> object = target.object;
  const bool newItemRow = target.IsEmptyRow();
  const RZMealPlacer placer(this);
  int placed = 0;
  RunDayEdit(kStrUndoInsertMenus, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    for (const RTCPropertyList& menu : menus) {
      const int sourceCourse = static_cast<int>(menu.GetInteger(kCourseTag));
      if (dynamic_cast<RZDay*>(object.Get()) != nullptr) {
        // A course outside 0 to 8 is asked like an unknown one, never named in 9078.
        const std::optional<int> course = placer.ChooseCourse(sourceCourse);
        if (!course) continue;
        const std::optional<int> position = placer.MakeRoom(*day, *course);
        if (!position) continue;
        placer.Fill(*day, *position, menu, *course);
        ++placed;
        continue;
      }
      if (auto* meal = dynamic_cast<RZMenu*>(object.Get()); meal != nullptr && !newItemRow) {
        // A meal row takes the first menu only, in place of its own meal.
        if (placer.ConfirmReplace(*meal, sourceCourse)) {
          placer.FillMeal(*meal, menu, meal->GetCourse());
          ++placed;
        }
        break;
      }
      // An item row or a new-item row: the menu's items go in before the item, or after the
      // last item.
      auto* meal = dynamic_cast<RZMenu*>(newItemRow ? object.Get() : object ? object->GetParent() : nullptr);
      if (meal == nullptr) break;
      int position = newItemRow ? meal->GetItemCount() : object->GetPosition();
      for (const auto& [key, entry] : menu.GetEntries()) {
        if (key.tag != kMenuItem || entry.GetList() == nullptr) continue;
        AFXPtrLock<RZMenuItem> item = meal->AddItem(position++);
        CopyPropertyList(item->EditPropertyList(), *entry.GetList());
        item->Changed();
      }
      ++placed;
    }
    if (placed > 0) TellDocument();
  });
  return placed;
}

// --- Items: recipes, menu items, menu-item records ---

int RZListTable::WriteItems(unsigned row, std::size_t count, unsigned labelId,
                            const std::function<void(RZMenuItem& item, std::size_t k)>& write) {
  if (count == 0 || row == 0 || row > GetRowCount()) return 0;
  const RowData& target = GetRow(row);
  const bool mealRow = !target.IsEmptyRow() && dynamic_cast<RZMenu*>(target.object.Get()) != nullptr;
  // Only meals take items: on a meal row or a new-item row appended, on an item row
  // inserted before the item (or written over it, when the row is selected).
  const bool appends = mealRow || target.IsEmptyRow();
  auto* meal = dynamic_cast<RZMenu*>(appends ? target.object.Get() : target.object ? target.object->GetParent() : nullptr);
  const AFXPtrLock<RZDay> day = GetDayOfRow(row);
  if (meal == nullptr || !day) return 0;
  RunDayEdit(labelId, [&](RZDayEditRecorder& recorder) {
    recorder.Touch(*day);
    // The rows keep their layout until the step ends: `at` walks them from the target row.
    unsigned at = row;
    int position = appends ? meal->GetItemCount() : target.object->GetPosition();
    for (std::size_t k = 0; k < count; ++k) {
      const bool overwrites = !appends && at <= GetRowCount() && IsItemRowLevel(GetRow(at).level) &&
                              GetRow(at).object && GetRow(at).object->GetParent() == meal &&
                              CellIsSelected(AFXCell(at, kTextCol));
      AFXPtrLock<RZMenuItem> item = overwrites ? meal->GetItem(position) : meal->AddItem(position);
      write(*item, k);
      ++position;
      // A written-over row hands on to the row under it; an inserted item stays before the
      // same row.
      if (overwrites) ++at;
    }
    TellDocument();
  });
  return static_cast<int>(count);
}

int RZListTable::PasteRecipes(unsigned row, AFXDataObject* data) {
  if (data == nullptr || !data->IsDataAvailable(RZClipboardFormats::RecipeList())) return 0;
  const RZClipboardRefList list(*data, RZClipboardFormats::kRecipeListName);
  std::vector<RZPersistentReference> recipes;
  int first = 0;
  int last = -1;
  list.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    if (list.GetItem(i).GetRZObjectType() == kRecipe) recipes.push_back(list.GetItem(i));
  }
  const int written = WriteItems(row, recipes.size(), kStrUndoPasteRecipes, [&](RZMenuItem& item, std::size_t k) {
    item.SetType('R');
    const AFXPtrLock<RZObject> object = recipes[k].Dereference();
    if (const auto* recipe = dynamic_cast<RZRecipe*>(object.Get())) item.SetText(recipe->GetTitle());
    item.SetEmbeddedRecipe(recipes[k]);
  });
  return written > 0 ? 1 : 0;
}

int RZListTable::InsertItemLists(unsigned row, const std::vector<RTCPropertyList>& items) {
  return WriteItems(row, items.size(), kStrUndoInsertMenuItems, [&](RZMenuItem& item, std::size_t k) {
    CopyPropertyList(item.EditPropertyList(), items[k]);
    item.Changed();
  });
}

int RZListTable::InsertMenuItems(unsigned row, AFXDataObject* data) {
  if (data == nullptr || !data->IsDataAvailable(RZClipboardFormats::MenuItemList())) return 0;
  const RZClipboardRefList list(*data, RZClipboardFormats::kMenuItemListName);
  std::vector<RTCPropertyList> items;
  int first = 0;
  int last = -1;
  list.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    if (list.GetItem(i).GetRZObjectType() != kMenuItem) continue;
    const AFXPtrLock<RZObject> object = list.GetItem(i).Dereference();
    if (const auto* item = dynamic_cast<RZMenuItem*>(object.Get())) items.push_back(ListOf(*item));
  }
  return InsertItemLists(row, items) > 0 ? 1 : 0;
}

// --- Records ---

int RZListTable::InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned /*col*/, bool /*takeSnapshot*/,
                                     bool /*inPlace*/) {
  // Only records of the stream's own kind are read; another kind ends it.
  RZSameKindRecords stream(records);
  std::vector<RTCPropertyList> lists;
  for (RZRecord record; stream.Next(record);) lists.push_back(std::move(record.list));
  if (lists.empty() || !GetDayOfRow(row)) return 0;
  if (stream.GetKind() == kDayplan) return LayDays({lists}, *GetDayOfRow(row));
  if (stream.GetKind() == kMenuTag) return BringMenus(row, lists);
  if (stream.GetKind() == kMenuItem) return InsertItemLists(row, lists);
  return 0;
}

// --- Paste and drop ---

// What a paste and a drop take, in this order: the first the data offers decides.
int RZListTable::BringData(unsigned row, AFXDataObject& data) {
  if (data.IsDataAvailable(RZClipboardFormats::MenuList())) return InsertMenus(row, &data);
  if (data.IsDataAvailable(RZClipboardFormats::RecipeList())) return PasteRecipes(row, &data);
  if (data.IsDataAvailable(RZClipboardFormats::MealPlanList())) return InsertDayPlans(row, &data);
  if (data.IsDataAvailable(RZClipboardFormats::MenuItemList())) return InsertMenuItems(row, &data);
  for (unsigned format : {RZClipboardFormats::MenuRecords(), RZClipboardFormats::DayRecords(),
                          RZClipboardFormats::MenuItemRecords()}) {
    if (!data.IsDataAvailable(format)) continue;
    const AFXGlobalBlock block(data.GetGlobalData(format));
    RZRecordReader records(block.Get());
    return InsertClipboardRefs(records, row, kTextCol, true, false) > 0 ? 1 : 0;
  }
  // Meal-plan records are taken while dragging, and bring nothing.
  return 0;
}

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
                          RZClipboardFormats::MenuItemList(), RZClipboardFormats::MealPlanRecords(),
                          RZClipboardFormats::DayRecords(), RZClipboardFormats::MenuRecords(),
                          RZClipboardFormats::MenuItemRecords()}) {
    if (data->IsDataAvailable(format)) return true;
  }
  return false;
}

int RZListTable::DropData(AFXDataObject* data, DROPEFFECT /*effect*/, CPoint point) {
  CloseEditor();
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(point, cell)) return 0;
  if (IsDragging() && CellIsSelected(cell)) return 0;
  const RowData& row = GetRow(cell.row);
  if (data->IsDataAvailable(RZClipboardFormats::RecipeList()) && !IsItemRowLevel(row.level) && !row.IsEmptyRow()) {
    return 0;
  }
  // A drop that changed nothing says so, so that a moving source keeps what it dragged.
  const int result = BringData(cell.row, *data);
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
  bool can = false;
  if (first.IsSet()) {
    const RowData& row = GetRow(first.row);
    const bool dayRow = dynamic_cast<RZDay*>(row.object.Get()) != nullptr;
    // Menus go onto rows of every level, plans onto any but new-item rows, days onto days,
    // stored menu items into meals.
    can = clipboard.IsFormatAvailable(RZClipboardFormats::MenuList()) ||
          clipboard.IsFormatAvailable(RZClipboardFormats::MenuRecords()) ||
          (clipboard.IsFormatAvailable(RZClipboardFormats::MealPlanList()) && !row.IsEmptyRow()) ||
          (clipboard.IsFormatAvailable(RZClipboardFormats::DayRecords()) && dayRow) ||
          (clipboard.IsFormatAvailable(RZClipboardFormats::MenuItemList()) && !dayRow);
  }
  if (!can) return RZListTableBase::CanPaste(cmdUI);
  if (cmdUI != nullptr) cmdUI->Enable(true);
  return true;
}

void RZListTable::PasteRows() {
  CloseEditor();
  const AFXCell caret = GetCaretCell();
  if (IsValidCell(caret)) {
    AFXDataObject data;
    data.AttachClipboard();
    BringData(caret.row, data);
  }
  UnselectAllCells();
}
