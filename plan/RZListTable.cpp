// The meal-plan table's document, rows and cells: the fill from the window's days, what a
// cell shows and takes, and the removal of the data behind rows. The line commands and
// their undo steps are in RZListTableLines.cpp; drawing, the mouse, the keys, the selection
// and the tooltips in RZListTableView.cpp.
#include "plan/RZListTable.h"

#include <algorithm>

#include "clipboard/RZClipboardFormats.h"
#include "dialogs/RZCourseNames.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZClock.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZDateFormat.h"
#include "plan/RZListTableOwner.h"
#include "plan/RZMealTimeText.h"
#include "resources/PlanTableResources.h"
#include "resources/TableBaseResources.h"

namespace {

constexpr const char* kTimeFormat = "%#I:%M%p";
constexpr const char* kCalendarDayFormat = "%A, %d %B, %Y";

// "Jour %d sur %d" filled with the day's number and the day count.
std::string PlanDayTitle(unsigned number, unsigned count) {
  std::string text = RZResources::Instance().LoadString(kStrPlanDayTitle);
  for (unsigned value : {number, count}) {
    const std::size_t at = text.find("%d");
    if (at == std::string::npos) break;
    text.replace(at, 2, std::to_string(value));
  }
  return text;
}

}  // namespace

RZListTable::RZListTable() : courseNames_(RZLoadCourseNames()) {
  popupCol = kPopupCol;
  numberCol = kNumberCol;
  kindCol = kKindCol;
  textCol = kTextCol;
  const RZResources& resources = RZResources::Instance();
  noonWord_ = resources.LoadString(kStrNoonWord);
  midnightWord_ = resources.LoadString(kStrMidnightWord);
  SetDragFormat(RZClipboardFormats::MenuItemRecords());
}

RZListTable::~RZListTable() = default;

void RZListTable::SetTableParent(CWnd* window) {
  RZListTableBase::SetTableParent(window);
  owner_ = dynamic_cast<RZListTableOwner*>(window);
}

RZPlanner* RZListTable::GetPlanDocument() const { return dynamic_cast<RZPlanner*>(GetDocument()); }

RZCalendar* RZListTable::GetCalendarDocument() const { return dynamic_cast<RZCalendar*>(GetDocument()); }

bool RZListTable::IsCalendar() const {
  return GetDocument() != nullptr && GetDocument()->GetObjectType() == kCalendarTag;
}

std::optional<std::string> RZListTable::GetCourseName(int course) const {
  if (course < 0 || course > 8 || static_cast<std::size_t>(course) >= courseNames_.size()) return std::nullopt;
  return courseNames_[static_cast<std::size_t>(course)];
}

// --- Creation ---

int RZListTable::OnCreate(const AFXCreateParams& params) {
  tips_.Create(*this);
  if (RZListTableBase::OnCreate(params) == -1) return -1;
  if (!contextMenu.LoadMenu(kPlanTableContextMenu)) return -1;
  InitTable();
  tips_.Register(*this, popupCol, numberCol, kindCol);
  return 0;
}

void RZListTable::InitTable() {
  RZListTableBase::InitTable();
  SetTableSize(0, kColCount);
  SetColTextLimit(kTextCol, kTextLimit);
  for (unsigned col = 1; col <= kColCount; ++col) SetColumnFixed(col);
  InitDragDrop(kDragSource | kDropTarget);
  SetUseDragSelect(true);
  LayoutColumns(GetClientRect().Width());
}

void RZListTable::OnDestroy() {
  RZListTableBase::OnDestroy();
  tips_.RemoveAll();
  ClearRows();
}

// --- Fill ---

void RZListTable::FillRows() {
  if (!GetDocument() || owner_ == nullptr) {
    ClearRows();
    SetTableSize(0, kColCount);
    AdjustVScrollRange();
    Invalidate(false);
    return;
  }
  const RZShownDays& days = owner_->GetShownDays();
  const RowFill fill{RZClock::Instance().Today(), IsCalendar(),
                     CFont(RZPreferences::Instance().GetFont(kPrefHeadingFont)), RowData()};
  unsigned row = 1;
  for (unsigned i = 0; i < days.GetCount(); ++i) {
    if (const AFXPtrLock<RZDay> day = days.Get(i)) row = FillDayRows(row, *day, i, days.GetCount(), fill);
  }
  // Every record is written whole above, so no row keeps anything of an earlier fill; the
  // records past the rows let go of their objects.
  for (unsigned rest = row; rest < rows.GetLength(); ++rest) {
    if (GetRow(rest).object || !GetRow(rest).IsEmptyRow()) ResetRow(rest);
  }
  SetTableSize(row - 1, kColCount);
  LayoutColumns(GetClientRect().Width());
  // Fewer rows may no longer fill the window: the position comes back into the range.
  AdjustVScrollRange();
  // The visible rows are others now: their tools follow them.
  tips_.Register(*this, popupCol, numberCol, kindCol);
  Invalidate(false);
}

RowData& RZListTable::FillRow(unsigned row, RZRTCObject* object, std::int32_t level, const RowData& look) {
  RowData& record = GetRow(row);
  // A row that shows the same object keeps its lock: the object is not let go and found
  // again on every refill.
  if (record.object.Get() != object) {
    record.object = object;
    record.object.SetClient(this);
  }
  record.level = level;
  record.font = look.font;
  record.textColor = look.textColor;
  record.backColor = look.backColor;
  record.selBackColor = look.selBackColor;
  record.text.clear();
  record.SetKind(0);
  record.dateOrTime = -1;
  return record;
}

unsigned RZListTable::FillDayRows(unsigned row, RZDay& day, unsigned index, unsigned count, const RowFill& fill) {
  RowData look = fill.plain;
  look.font = fill.heading;
  look.textColor = kHeadingText;
  look.backColor = fill.calendar ? kCalendarDayBack : kPlanDayBack;
  look.selBackColor = fill.calendar ? kCalendarDaySelBack : kPlanDaySelBack;
  RowData& dayRow = FillRow(row++, &day, kDayRowLevel, look);
  if (fill.calendar) {
    const long date = day.GetDate();
    dayRow.text = RZFormatDate(date, kCalendarDayFormat);
    dayRow.dateOrTime = static_cast<std::int32_t>(date);
    if (date == fill.today) dayRow.textColor = kTodayText;
  } else {
    dayRow.text = PlanDayTitle(index + 1, count);
  }

  RowData mealLook = look;
  mealLook.backColor = fill.calendar ? kCalendarMealBack : kPlanMealBack;
  mealLook.selBackColor = fill.calendar ? kCalendarMealSelBack : kPlanMealSelBack;
  // Item rows keep the font and text colour of a new row; only their backgrounds are set.
  RowData itemLook = fill.plain;
  itemLook.backColor = kItemBack;
  itemLook.selBackColor = fill.calendar ? kCalendarItemSelBack : kPlanItemSelBack;
  for (int m = 0; m < day.GetMenuCount(); ++m) {
    const AFXPtrLock<RZMenu> meal = day.GetMenu(m);
    RowData& mealRow = FillRow(row++, meal.Get(), kMealRowLevel, mealLook);
    mealRow.text = GetCourseName(meal->GetCourse()).value_or(std::string());
    mealRow.dateOrTime = static_cast<std::int32_t>(meal->GetTime());
    // The items are read in one walk of the meal's list; a row that holds its item already
    // is not given it again.
    const std::vector<const RTCPropertyList*> items = meal->GetItemLists();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto position = static_cast<std::int32_t>(i);
      const bool held = HoldsChild(GetRow(row), meal.Get(), kMenuItem, position);
      const AFXPtrLock<RZRTCObject> item =
          held ? GetRow(row).object : AFXPtrLock<RZRTCObject>(meal->GetItem(position).Get());
      RowData& itemRow = FillRow(row++, item.Get(), kMealItemRowLevel, itemLook);
      itemRow.SetKind(RZMenuItem::GetType(items[i]));
      itemRow.text = RZMenuItem::GetText(items[i]);
    }
    // The place one past the meal's last item; the item is made when text is written there.
    FillRow(row++, meal.Get(), kEmptyRowLevel, itemLook);
  }
  return row;
}

void RZListTable::Update(AFXChanged& notice) {
  if (dynamic_cast<RZRTCObjectUnregister*>(&notice) != nullptr) {
    ClearRows();
    SetDocument(nullptr);
    return;
  }
  if (dynamic_cast<RZPlanInfoChanged*>(&notice) != nullptr) return;
  FillRows();
}

// --- Row objects ---

AFXPtrLock<RZRTCObject> RZListTable::GetRowObject(const AFXCell& cell) {
  if (cell.row == 0 || cell.row > GetRowCount()) return nullptr;
  return GetRow(cell.row).object;
}

AFXPtrLock<RZRTCObject> RZListTable::GetRowDocument(const AFXCell& cell) {
  const AFXPtrLock<RZRTCObject> object = GetRowObject(cell);
  return object ? object->GetParent() : nullptr;
}

RTCTag RZListTable::GetRowObjectTag(const AFXCell& cell) {
  const AFXPtrLock<RZRTCObject> object = GetRowObject(cell);
  return object ? object->GetObjectType() : 0;
}

AFXPtrLock<RZDay> RZListTable::GetDayOfRow(unsigned row) {
  if (row == 0 || row > GetRowCount()) return nullptr;
  RZRTCObject* object = GetRow(row).object.Get();
  // An item's meal, a meal's day.
  while (object != nullptr && dynamic_cast<RZDay*>(object) == nullptr) object = object->GetParent();
  return dynamic_cast<RZDay*>(object);
}

AFXPtrLock<RZDay> RZListTable::GetCurrentDay() {
  const AFXCell caret = GetCaretCell();
  return IsValidCell(caret) ? GetDayOfRow(caret.row) : nullptr;
}

bool RZListTable::IsRowUnder(unsigned row, unsigned above) {
  if (row == above || row == 0 || above == 0 || row > GetRowCount() || above > GetRowCount()) return false;
  const RowData& record = GetRow(row);
  const RZRTCObject* target = GetRow(above).object.Get();
  if (target == nullptr) return false;
  // A new-item row stands for a place in its meal, so it lies under the meal itself.
  const RZRTCObject* object = record.IsEmptyRow() ? record.object.Get()
                              : record.object     ? record.object->GetParent()
                                                  : nullptr;
  for (; object != nullptr; object = object->GetParent()) {
    if (object == target) return true;
  }
  return false;
}

unsigned RZListTable::GetRowSpanEnd(unsigned row) {
  unsigned end = row + 1;
  while (end <= GetRowCount() && IsRowUnder(end, row)) ++end;
  return end;
}

// --- Cells ---

std::optional<std::string> RZListTable::GetCellData(const AFXCell& cell) const {
  if (!IsValidCell(cell)) return std::nullopt;
  if ((cell.col != kindCol && cell.col != textCol) || cell.row >= rows.GetLength()) return std::string();
  // Reading an entry the store holds changes nothing; the store only lacks a const reader.
  const RowData& row = const_cast<RZRowStore&>(rows).GetRow(cell.row);
  return cell.col == kindCol ? std::string(row.GetKind()) : row.text;
}

bool RZListTable::IsEditableCell(const AFXCell& cell) const {
  if (cell.row == 0 && cell.col == 0) return true;
  if (!IsValidCell(cell) || cell.row >= rows.GetLength()) return false;
  const std::int32_t level = const_cast<RZRowStore&>(rows).GetRow(cell.row).level;
  if (cell.col == kTimeCol) return level == kMealRowLevel;
  return cell.col == textCol && (IsItemRowLevel(level) || level == kEmptyRowLevel);
}

int RZListTable::CalcRowHeight(unsigned row) const {
  if (row >= rows.GetLength() || row == GetEditorCell().row) {
    return std::max(kMinRowHeight, RZListTableBase::CalcRowHeight(row));
  }
  // A row's height follows from its kind and text in the columns' widths and the font:
  // rows that show the same are measured once, and a refill measures only what is new.
  const CFont font = GetFont();
  if (font != heightsFont_ || GetColWidth(textCol) != heightsWidth_ || heights_.size() > 4 * rows.GetLength() + 64) {
    heights_.clear();
    heightsFont_ = font;
    heightsWidth_ = GetColWidth(textCol);
  }
  const RowData& record = const_cast<RZRowStore&>(rows).GetRow(row);
  std::string key = record.text;
  key += '\0';
  key += record.kind[0];
  const auto [entry, added] = heights_.try_emplace(std::move(key), 0);
  if (added) entry->second = std::max(kMinRowHeight, RZListTableBase::CalcRowHeight(row));
  return entry->second;
}

void RZListTable::LoadEditor(bool selectAll) {
  const AFXCell cell = GetEditorCell();
  AFXCellEditor* editor = GetCellEditor();
  if (editor == nullptr || cell.col != kTimeCol || !IsValidCell(cell)) {
    RZListTableBase::LoadEditor(selectAll);
    return;
  }
  const std::int32_t time = GetRow(cell.row).dateOrTime;
  editor->LimitText(GetColTextLimit(cell.col));
  editor->Load(time != -1 ? RZFormatDate(time, kTimeFormat) : std::string(), selectAll);
}

void RZListTable::SetCellData(const AFXCell& cell, std::optional<std::string> text) {
  if (!IsValidCell(cell) || cell.row > GetRowCount()) return;
  RowData& row = GetRow(cell.row);
  if (cell.col == kTimeCol) {
    if (row.level == kMealRowLevel && SetMealTime(row, text)) TellDocument();
    return;
  }
  if (cell.col != kindCol && cell.col != textCol) return;
  if (row.IsEmptyRow()) {
    // Only written text makes the item of a new-item row.
    auto* meal = dynamic_cast<RZMenu*>(row.object.Get());
    if (meal == nullptr || !text || text->empty()) return;
    row.object = meal->AddItem(-1).Get();
    row.level = kMealItemRowLevel;
  }
  auto* item = dynamic_cast<RZMenuItem*>(row.object.Get());
  if (item == nullptr) return;
  bool changed = false;
  if (cell.col == kindCol) {
    const char kind = text && !text->empty() ? (*text)[0] : 0;
    if (kind != row.kind[0] || item->GetType() != kind) {
      row.SetKind(kind);
      item->SetType(kind);
      changed = true;
    }
  } else {
    std::string value = text.value_or(std::string());
    if (item->GetText() != value) {
      item->SetText(value);
      row.text = std::move(value);
      changed = true;
    }
  }
  if (changed) TellDocument();
}

bool RZListTable::SetMealTime(RowData& row, const std::optional<std::string>& text) {
  auto* meal = dynamic_cast<RZMenu*>(row.object.Get());
  if (meal == nullptr) return false;
  if (!text || text->empty()) {
    if (meal->GetTime() == -1) return false;
    meal->SetTime(-1);
    row.dateOrTime = -1;
    return true;
  }
  const std::optional<long> seconds = RZReadMealTime(*text, noonWord_, midnightWord_);
  if (!seconds || *seconds == row.dateOrTime) return false;
  meal->SetTime(*seconds);
  row.dateOrTime = static_cast<std::int32_t>(*seconds);
  return true;
}

int RZListTable::GoToRow(unsigned row, bool selectAll) {
  // Every row of this table shows something; there is no row past the last to type into.
  if (row == 0 || row > GetRowCount()) return 0;
  MoveEditor(AFXCell(row, textCol), selectAll);
  return 1;
}

// --- Removing rows ---

void RZListTable::RemoveRows(unsigned count, unsigned firstRow) {
  if (count == 0 || firstRow == 0 || firstRow > GetRowCount()) return;
  // The grid's rows of the objects that go, with the rows under them.
  unsigned end = firstRow;
  for (unsigned i = 0; i < count && end <= GetRowCount(); ++i) end = GetRowSpanEnd(end);
  if (RemoveRowData(count, firstRow) == 0) return;
  RZListTableBase::RemoveRows(end - firstRow, firstRow);
  TellDocument();
}

unsigned RZListTable::RemoveRowData(unsigned count, unsigned firstRow) {
  RowData& row = GetRow(firstRow);
  RZRTCObject* object = row.object.Get();
  if (object == nullptr || count == 0) return 0;
  const std::int32_t position = object->GetPosition();
  const auto last = static_cast<std::int32_t>(position + count - 1);
  if (IsItemRowLevel(row.level)) {
    auto* meal = dynamic_cast<RZMenu*>(object->GetParent());
    if (meal == nullptr) return 0;
    const unsigned present = static_cast<unsigned>(std::max(0, std::min(last + 1, meal->GetItemCount()) - position));
    meal->RemoveRange(position, last);
    return present;
  }
  if (row.level == kMealRowLevel) {
    auto* day = dynamic_cast<RZDay*>(object->GetParent());
    if (day == nullptr) return 0;
    const unsigned present = static_cast<unsigned>(std::max(0, std::min(last + 1, day->GetMenuCount()) - position));
    day->RemoveRange(position, last);
    return present;
  }
  auto* plan = dynamic_cast<RZPlanner*>(object->GetParent());
  if (row.level != kDayRowLevel || plan == nullptr) return 0;
  // A plan keeps at least one day.
  const auto days = static_cast<unsigned>(std::max(plan->GetLastDay(), 0));
  const unsigned removable = std::min(count, days > 0 ? days - 1 : 0);
  const unsigned present = std::min(removable, days > static_cast<unsigned>(position) ? days - position : 0);
  if (present == 0) return 0;
  plan->RemoveDayRange(position, position + static_cast<std::int32_t>(present) - 1);
  if (owner_ != nullptr) owner_->GetShownDays().FollowPlan(*plan);
  return present;
}
