/*
 * Turns what the person does on the day cells into changes of the calendar: cells become dates, a
 * short-lived RZCalendarEditor does the work on those dates, and SendChangeNotice tells the other
 * observers. Paste and drop meet in TakeData, which chooses the treatment by the kind of data. A
 * drag runs wholly inside StartDrag; meanwhile the shared dragSource_ lets the control that gets
 * the drop report the dates it wrote, so that the deletion ending a move spares them. GetCalendar
 * can answer null, so the edits test for it first.
 */
#include "calendar/RZMealsCalendar.h"

#include <array>
#include <memory>

#include "calendar/RZCalendarEditor.h"
#include "calendar/RZMealsCalendarDataSource.h"
#include "calendar/SelectADayDialog.h"
#include "clipboard/AFXGlobalClipboard.h"
#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordReader.h"
#include "clipboard/RZRecordWriter.h"
#include "dialogs/RZCourseNames.h"
#include "host/model/RZCalendarOwner.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/resources/RZResources.h"
#include "observe/AFXChanged.h"
#include "resources/CalendarResources.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSelection.h"

namespace {

// The square the mouse leaves before a press on selected days becomes a drag.
constexpr int kDragSlop = 5;

// The five kinds of data the calendar takes, in the order it tests them.
std::array<unsigned, 5> AcceptedFormats() {
  return {RZClipboardFormats::RecipeList(), RZClipboardFormats::MenuList(), RZClipboardFormats::MealPlanList(),
          RZClipboardFormats::MenuRecords(), RZClipboardFormats::DayRecords()};
}

}  // namespace

RZMealsCalendar* RZMealsCalendar::dragSource_ = nullptr;

RZMealsCalendar::RZMealsCalendar() : courseNames_(RZLoadCourseNames()) {}

RZMealsCalendar::~RZMealsCalendar() {
  // TakeData reaches through this pointer in other controls, so it must not outlive the control.
  if (dragSource_ == this) dragSource_ = nullptr;
  if (calendar_) calendar_->Detach(this);
}

// --- The calendar ---

void RZMealsCalendar::SetMealsView(RZCalendarOwner* view) {
  mealsView_ = view;
  RZCalendar* calendar = view != nullptr ? view->GetCalendar() : nullptr;
  if (calendar != calendar_.Get()) {
    // Detaching comes before the assignment, which gives up the lock on the old calendar.
    if (calendar_) calendar_->Detach(this);
    calendar_ = calendar;
  }
  if (calendar_) calendar_->Attach(this);
}

RZCalendar* RZMealsCalendar::GetCalendar() {
  // The view may have had no calendar to give yet when it was set.
  if (!calendar_ && mealsView_ != nullptr) SetMealsView(mealsView_);
  return calendar_.Get();
}

void RZMealsCalendar::Redraw() { Invalidate(false); }

void RZMealsCalendar::Update(AFXChanged& /*notice*/) { Redraw(); }

void RZMealsCalendar::SendChangeNotice() {
  if (RZCalendar* calendar = GetCalendar()) {
    AFXChanged notice(this);
    calendar->Notify(notice);
  }
  // The notice carries this control as its sender and does not come back to it, so the redraw is
  // made here, even without a calendar.
  Redraw();
}

void RZMealsCalendar::UseMealsColors(COLORREF header) {
  // Blue is the highest byte of these values: 0x0000cc is a red and 0xc0d5e0 a light tan.
  AFXCalendarColors& colors = GetColors();
  colors[kCalColorBackground] = 0xe9e9ef;
  colors[kCalColorHeader] = header;
  colors[kCalColorOddMonth] = 0xe9e9ef;
  colors[kCalColorEvenMonth] = 0xc0d5e0;
  colors[kCalColorToday] = 0xa1c1d2;
  colors[kCalColorHeaderText] = 0x6b9db8;
  colors[kCalColorOddMonthText] = 0;
  colors[kCalColorEvenMonthText] = 0;
  colors[kCalColorTodayText] = 0x0000cc;
}

const char* RZMealsCalendar::GetCourseName(int course) {
  if (course < 0 || course >= static_cast<int>(courseNames_.size())) return nullptr;
  // The pointer is into courseNames_, so it is good only as long as this control lives.
  return courseNames_[static_cast<std::size_t>(course)].c_str();
}

// --- Days ---

std::vector<long> RZMealsCalendar::GetShownDates(bool selectedOnly) const {
  std::vector<long> dates;
  // An unset cell starts the walk, and GetNextCell moves it on until no cell is left.
  for (AFXCell cell; GetNextCell(cell);) {
    if (!selectedOnly || CellIsSelected(cell)) dates.push_back(GetDate(cell));
  }
  return dates;
}

AFXPtrLock<RZDay> RZMealsCalendar::GetDayWithMeals(long date) {
  RZCalendar* calendar = GetCalendar();
  // Dates out of range and days the calendar does not hold end here, before a day is fetched.
  if (calendar == nullptr || !AFXIsCalendarDate(date) || calendar->DayExists(date) == 0) return nullptr;
  AFXPtrLock<RZDay> day = calendar->GetDay(date);
  return day->IsEmpty() ? nullptr : day;
}

bool RZMealsCalendar::AnySelectedDayHasMeals() {
  for (long date : GetShownDates(true)) {
    if (HasMeals(date)) return true;
  }
  return false;
}

void RZMealsCalendar::DeleteSelectedDays() {
  RZCalendar* calendar = GetCalendar();
  if (calendar == nullptr) return;
  // One notice follows for the whole batch, not one for each day.
  RZCalendarEditor(*calendar, this).DeleteDays(GetShownDates(true));
  SendChangeNotice();
}

AFXGlobalHandle RZMealsCalendar::WriteSelectedDays() {
  RZCalendar* calendar = GetCalendar();
  if (calendar == nullptr) return AFXGlobalHandle();
  RZRecordWriter writer;
  RZCalendarEditor(*calendar, this).WriteDays(GetShownDates(true), writer);
  // A null handle, rather than an empty block, tells Copy to leave the clipboard as it is.
  return writer.IsEmpty() ? AFXGlobalHandle() : writer.ToGlobal();
}

std::vector<long> RZMealsCalendar::GetServiceDates() {
  std::vector<long> dates;
  // With no cell selected the argument is false and all shown days count. With only empty days
  // selected the result is empty; it does not fall back to the whole grid.
  for (long date : GetShownDates(AnyCellSelected())) {
    if (HasMeals(date)) dates.push_back(date);
  }
  return dates;
}

void RZMealsCalendar::FillSelection(RZSelection& selection) {
  RZCalendar* calendar = GetCalendar();
  RTCRCPtr<RZRTCObjectSectionList> days = new RZRTCObjectSectionList(AFXPtrLock<RZRTCObject>(calendar));
  // Without a calendar no date has meals, so the list is empty and the pointer is not used in the
  // loop.
  for (long date : GetServiceDates()) {
    days->Add(AFXPtrLock<RZRTCObject>(calendar->GetDay(date).Get()), static_cast<std::uint32_t>(date), 0);
  }
  selection.SetClipboardFormat(RZClipboardFormats::DayRecords());
  selection.AddSection(days);
  selection.SetObjectType(kDayplanSel);
}

// --- Keeping the selection on its dates ---

void RZMealsCalendar::SetDisplayDate(long date) {
  const long old = GetDisplayDate();
  AFXCalendarCtrl::SetDisplayDate(date);
  // Measured from the date the base class really set, which need not be the one asked for. A shift
  // of less than a day counts as none.
  const long shift = (GetDisplayDate() - old) / kCalendarSecondsPerDay;
  if (shift == 0) return;
  std::vector<long> selected;
  // The cells already show their new dates, so the change of the display date is taken off again
  // to get the date each had when it was selected. After a move of 7 days on, a cell that now
  // shows the 17th gives the 10th, which Find then locates one week higher. The dates must be
  // gathered before the cells are unselected.
  for (AFXCell cell; GetNextSelectedCell(cell);) selected.push_back(GetDate(cell) - GetDisplayDate() + old);
  UnselectAllCells();
  for (long kept : selected) {
    const AFXCell cell = Find(kept);
    if (cell.IsSet()) SelectCell(cell);
  }
}

// --- Edit commands ---

bool RZMealsCalendar::CanCopy(AFXCmdUI* cmdUI) {
  const bool enabled = AnySelectedDayHasMeals();
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

bool RZMealsCalendar::CanPaste(AFXCmdUI* cmdUI) {
  bool enabled = false;
  // A paste needs a target day, so without a selected cell the clipboard is not even asked.
  if (AnyCellSelected()) {
    AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
    for (unsigned format : AcceptedFormats()) enabled = enabled || clipboard.IsFormatAvailable(format) != 0;
  }
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

void RZMealsCalendar::Copy() {
  AFXGlobalBlock block(WriteSelectedDays());
  if (!block) return;
  auto source = std::make_unique<AFXDataSource>();
  if (!source->CacheGlobalData(RZClipboardFormats::DayRecords(), block)) return;
  AFXDataSource::SetClipboard(std::move(source));
}

void RZMealsCalendar::Cut() {
  if (!CanCopy()) return;
  // Copy reads the records from the days themselves, so it has to run before they are deleted.
  Copy();
  DeleteSelectedDays();
}

void RZMealsCalendar::Clear() {
  if (AnySelectedDayHasMeals()) DeleteSelectedDays();
}

void RZMealsCalendar::Paste() {
  if (!CanPaste()) return;
  AFXCell target;
  // Only the first selected cell in reading order is the target; the others play no part in where
  // the data goes.
  if (!GetNextSelectedCell(target) || !AFXIsCalendarDate(GetDate(target))) return;
  AFXDataObject data;
  data.AttachClipboard();
  bool recipeShown = false;
  TakeData(data, GetDate(target), &recipeShown);
  // The selection is dropped whether or not anything was taken.
  UnselectAllCells();
}

// --- Taking data ---

bool RZMealsCalendar::IsAcceptedData(const AFXDataObject& data) {
  for (unsigned format : AcceptedFormats()) {
    if (data.IsDataAvailable(format)) return true;
  }
  return false;
}

bool RZMealsCalendar::ShowWeekForRecipe(long date) {
  AFXMessageBoxWnd question(RZResources::Instance().LoadString(kStrRecipeOnWeekOnly), std::string(),
                            MB_YESNO | MB_ICONQUESTION, kStrRecipeOnWeekOnly, this);
  if (question.DoModal() != IDYES) return false;
  SetDate(date);
  if (CWnd* parent = GetParent()) {
    // Read back after SetDate, so the parent gets the date the control settled on.
    const auto shown = static_cast<std::uintptr_t>(GetDate());
    // Posted rather than sent, so the parent handles it after the paste or drop under way has
    // moved on.
    parent->PostMessage(kMsgShowCalendarDays, shown, static_cast<std::intptr_t>(shown));
  }
  return true;
}

int RZMealsCalendar::TakeData(const AFXDataObject& data, long date, bool* recipeShown) {
  RZCalendar* calendar = GetCalendar();
  if (calendar == nullptr) return 0;
  // The order of the tests decides when the data comes in several kinds: a recipe wins, then
  // menus, then plans, then records. A recipe the person declines ends with 0 and is not tried as
  // anything else.
  if (data.IsDataAvailable(RZClipboardFormats::RecipeList())) {
    *recipeShown = ShowWeekForRecipe(date);
    return *recipeShown ? 1 : 0;
  }
  RZCalendarEditor editor(*calendar, this);
  if (data.IsDataAvailable(RZClipboardFormats::MenuList())) {
    const int inserted = editor.InsertMenus(RZClipboardRefList(data, RZClipboardFormats::kMenuListName), date);
    SendChangeNotice();
    return inserted > 0 ? 1 : 0;
  }
  if (data.IsDataAvailable(RZClipboardFormats::MealPlanList())) {
    const int laid = editor.LayPlans(RZClipboardRefList(data, RZClipboardFormats::kMealPlanListName), date);
    if (laid > 0) SendChangeNotice();
    return laid > 0 ? 1 : 0;
  }
  AFXGlobalBlock block(data.GetGlobalData(RZClipboardFormats::MenuRecords()));
  if (!block) block.Reset(data.GetGlobalData(RZClipboardFormats::DayRecords()));
  // From here the first tag decides, not the clipboard format the block came under. With neither
  // tag nothing is pasted and the result is 0; otherwise it is the count the editor gives, not
  // just 1.
  RZRecordReader records(block.Get());
  std::set<long> written;
  int pasted = 0;
  if (records.PeekFirstTag() == kDayplan) {
    pasted = editor.PasteDayRecords(records, date, written);
  } else if (records.PeekFirstTag() == kMenuTag) {
    pasted = editor.PasteMenuRecords(records, date);
  }
  // Compares calendars, not controls: a drop on another control showing the same calendar also
  // writes into the days the drag's source may be about to delete.
  if (dragSource_ != nullptr && dragSource_->GetCalendar() == calendar) {
    dragSource_->received_.insert(written.begin(), written.end());
  }
  if (pasted > 0) SendChangeNotice();
  return pasted;
}

// --- Drag and drop ---

AFXCell RZMealsCalendar::DayCellAt(CPoint point) const {
  AFXCell cell;
  if (!GetCellHitBy(point, cell) || cell.row < kFirstWeekRow || !AFXIsCalendarDate(GetDate(cell))) return AFXCell();
  return cell;
}

bool RZMealsCalendar::CanDropData(AFXDataObject* data) {
  const AFXCell cell = DayCellAt(GetDragPoint());
  // IsDragging is about this control's own drag, so days cannot be dropped onto the selection they
  // come from, while data from elsewhere may land on a selected cell.
  if (data == nullptr || !cell.IsSet() || (IsDragging() && CellIsSelected(cell))) return false;
  return IsAcceptedData(*data);
}

int RZMealsCalendar::DropData(AFXDataObject* data, DROPEFFECT /*effect*/, CPoint point) {
  const AFXCell cell = DayCellAt(point);
  // The same conditions as in CanDropData, tested again for the point of the drop itself.
  if (data == nullptr || !cell.IsSet() || (IsDragging() && CellIsSelected(cell))) return 0;
  bool recipeShown = false;
  const int result = TakeData(*data, GetDate(cell), &recipeShown);
  // Showing the week of a dropped recipe takes nothing from where it came from.
  if (recipeShown) TakeAsCopy();
  return result;
}

bool RZMealsCalendar::StartDrag(CPoint point) {
  AFXCell cell;
  if (!IsDragEnabled() || !GetCellHitBy(point, cell) || !CellIsSelected(cell) || !AnySelectedDayHasMeals()) {
    return false;
  }
  RZMealsCalendarDataSource source;
  // Only the format is promised here; the records are rendered when a target asks for them.
  if (!source.SetCalendar(this) || !source.DelayRenderData(RZClipboardFormats::DayRecords())) return false;
  source.SetDragLabel(GetSelectionText());
  // A press at (100, 80) gives a square from (95, 75) to (105, 85), converted to screen
  // coordinates for DoDragDrop.
  CRect start(point.x - kDragSlop, point.y - kDragSlop, point.x + kDragSlop, point.y + kDragSlop);
  ClientToScreen(&start);
  received_.clear();
  SetDragging(true);
  dragSource_ = this;
  // Does not return until the drop or cancel, so a drop within this program runs TakeData inside
  // this call. That is why received_, the dragging flag and dragSource_ are set before it and
  // reset after.
  const DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &start);
  dragSource_ = nullptr;
  SetDragging(false);
  if (effect == DROPEFFECT_MOVE) {
    // Days moved within this calendar may land on their own dates: those keep what they got.
    std::vector<long> left;
    for (long date : GetShownDates(true)) {
      // If the 3rd and 4th were dragged and the drop wrote the 4th and 5th, only the 3rd is
      // deleted.
      if (received_.count(date) == 0) left.push_back(date);
    }
    if (RZCalendar* calendar = GetCalendar()) RZCalendarEditor(*calendar, this).DeleteDays(left);
    SendChangeNotice();
  }
  received_.clear();
  // False also covers a drag that was cancelled or refused, which OnLButtonDown then treats as a
  // click.
  return effect == DROPEFFECT_COPY || effect == DROPEFFECT_MOVE;
}

// --- Additions from the Meals window ---

std::optional<long> RZMealsCalendar::TargetDate() {
  // Selected dates out of range are passed over; if no other is left, the person is asked as if
  // nothing were selected.
  for (long date : GetShownDates(true)) {
    if (AFXIsCalendarDate(date)) return date;
  }
  SelectADayDialog picker(mealsView_, this);
  if (picker.DoModal() != IDOK) return std::nullopt;
  return picker.GetChosenDate();
}

void RZMealsCalendar::AddMenuToCalendar(AFXPtrLock<RZMenu> menu) {
  RZCalendar* calendar = GetCalendar();
  // Tested before TargetDate, so that the person is not asked for a day when there is nothing to
  // add.
  if (!menu || calendar == nullptr) return;
  const std::optional<long> date = TargetDate();
  if (!date) return;
  const RTCPropertyList* list = menu->GetPropertyList();
  // A menu without a property list is still added, with an empty one.
  if (RZCalendarEditor(*calendar, this)
          .AddMenu(list != nullptr ? *list : RTCPropertyList(), menu->GetCourse(), *date)) {
    SendChangeNotice();
  }
}

void RZMealsCalendar::AddPlanToCalendar(AFXPtrLock<RZPlanner> plan) {
  RZCalendar* calendar = GetCalendar();
  if (!plan || calendar == nullptr) return;
  const std::optional<long> date = TargetDate();
  if (!date) return;
  if (RZCalendarEditor(*calendar, this).LayPlan(*plan, *date)) SendChangeNotice();
}

// --- Window and mouse ---

int RZMealsCalendar::OnCreate(const AFXCreateParams& params) {
  if (AFXCalendarCtrl::OnCreate(params) == -1) return -1;
  if (contextMenuId_ != 0 && !contextMenu_.LoadMenu(contextMenuId_)) return -1;
  // A view set before the window was created is kept. Otherwise the nearest enclosing window that
  // owns a calendar is taken, and finding none is no failure.
  if (mealsView_ == nullptr) {
    for (CWnd* window = GetParent(); window != nullptr; window = window->GetParent()) {
      if (auto* owner = dynamic_cast<RZCalendarOwner*>(window)) {
        SetMealsView(owner);
        break;
      }
    }
  }
  return 0;
}

void RZMealsCalendar::OnLButtonDown(unsigned flags, CPoint point) {
  SetFocus();
  AFXCell cell;
  if (!GetCellHitBy(point, cell) || cell.row < kFirstWeekRow) return;
  if (CellIsSelected(cell)) {
    // The drag is tried before ClickCell can change the selection, so several selected days can be
    // dragged together.
    if (!StartDrag(point)) ClickCell(cell, flags);
    return;
  }
  ClickCell(cell, flags);
  // The click may have unselected the cell or left it so, hence the second test. The result is
  // ignored because the click has already been carried out.
  if (CellIsSelected(cell)) StartDrag(point);
}

// Selecting is finished on the press, so the release is kept from the base class.
void RZMealsCalendar::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/) {}

void RZMealsCalendar::OnRButtonDown(unsigned /*flags*/, CPoint point) {
  SetFocus();
  const AFXCell cell = DayCellAt(point);
  if (!cell.IsSet()) return;
  // The menu's commands work on the selection, so a cell outside it becomes the only selected one,
  // while a click inside it keeps all the selected days.
  if (!CellIsSelected(cell)) {
    UnselectAllCells();
    SelectCell(cell);
  }
  CMenu* popup = contextMenu_.GetSubMenu(0);
  if (popup == nullptr) return;
  CPoint at = point;
  ClientToScreen(&at);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
}
