// Stored meal plans laid onto the days the meal-plan table shows: in a meal plan their
// days are inserted before the target day; in the calendar they replace the days from the
// target date on, after question 9052. Also the window's additions to a day the person
// chooses (the day picker answers when no row is selected).
#include <cstddef>

#include "clipboard/RZClipboardFormats.h"
#include "dialogs/RZDayPicker.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/resources/RZResources.h"
#include "placing/RZMealPlacer.h"
#include "placing/RZPlanDays.h"
#include "plan/RZDayEditRecorder.h"
#include "plan/RZDaySnapshotWriter.h"
#include "plan/RZListTable.h"
#include "plan/RZListTableOwner.h"
#include "plan/RZMealplanDayInsertDeleteUndo.h"
#include "resources/CalendarResources.h"
#include "resources/PlanTableResources.h"

namespace {

// Changed() is called once the whole list has been copied, not on a half-written day.
void WriteDay(RZDay& day, const RTCPropertyList& data) {
  CopyPropertyList(day.EditPropertyList(), data);
  day.Changed();
}

}  // namespace

// Only Yes counts as consent; on any other result LayDays leaves that plan's dates as they are.
bool RZListTable::AskReplaceAll() {
  AFXMessageBoxWnd question(RZResources::Instance().LoadString(kStrReplaceAllData), std::string(),
                            MB_YESNO | MB_ICONQUESTION, kStrReplaceAllData, this);
  return question.DoModal() == IDYES;
}

// Lays the days of all sources one after another from `start` on and returns how many were
// written, 0 when there is neither a plan nor a calendar. A plan gets new days and one insert step
// for undo; a calendar has the contents of its days overwritten inside RunDayEdit.
int RZListTable::LayDays(const std::vector<std::vector<RTCPropertyList>>& sources, RZDay& start) {
  RZPlanner* plan = GetPlanDocument();
  RZCalendar* calendar = GetCalendarDocument();
  int copied = 0;
  if (plan != nullptr) {
    int position = start.GetPosition();
    RZSharedMemFile inserted;
    for (const std::vector<RTCPropertyList>& days : sources) {
      for (const RTCPropertyList& data : days) {
        // Each insertion goes one position further, so the sources keep their order and the target
        // day moves down behind them: with `start` at 3 and plans of two and three days, the new
        // days take 3 to 7 and the old day 3 ends at 8.
        const AFXPtrLock<RZDay> day = plan->InsertDay(position++);
        WriteDay(*day, data);
        // The image is taken after the contents are written, because redo inserts the day from it.
        RZDaySnapshotWriter::Write(*day, inserted);
        ++copied;
      }
    }
    if (copied == 0) return 0;
    // The shown list has to match the plan again before the change is announced, as the table
    // fills its rows from that list.
    if (owner_ != nullptr) owner_->GetShownDays().FollowPlan(*plan);
    AddUndo(std::make_unique<RZMealplanDayInsertDeleteUndo>(*this, inserted.Detach(), AFXGlobalBlock(),
                                                            kStrUndoInsertDays));
    NotifyDocumentChanged();
    return copied;
  }
  if (calendar == nullptr) return 0;
  RunDayEdit(kStrUndoInsertDays, [&](RZDayEditRecorder& recorder) {
    // Each plan follows the days of the ones before it; the question covers exactly the
    // dates that plan would write, and a No passes over that plan only.
    long date = start.GetDate();
    for (const std::vector<RTCPropertyList>& days : sources) {
      // The date of the plan's last day: three days starting at d end two days after d.
      const long last = date + static_cast<long>(days.size()) * kCalendarSecondsPerDay - kCalendarSecondsPerDay;
      // A plan that would run past the calendar's dates is left out whole and `date` stays put, so
      // a shorter plan after it may still fit there.
      if (days.empty() || !AFXIsCalendarDate(last)) continue;
      bool occupied = false;
      for (std::size_t k = 0; k < days.size() && !occupied; ++k) {
        const long at = date + static_cast<long>(k) * kCalendarSecondsPerDay;
        // A day that exists but is empty does not count as occupied, and the first occupied one
        // ends the search.
        occupied = calendar->DayExists(at) != 0 && !calendar->GetDay(at)->IsEmpty();
      }
      if (occupied && !AskReplaceAll()) {
        // A refused plan still uses up its dates, so the plans after it land where they would have
        // after a Yes.
        date += static_cast<long>(days.size()) * kCalendarSecondsPerDay;
        continue;
      }
      for (const RTCPropertyList& data : days) {
        const AFXPtrLock<RZDay> day = calendar->GetDay(date);
        // The recorder has to see the day before WriteDay changes it, or undo would have no
        // earlier state to restore.
        recorder.Touch(*day);
        WriteDay(*day, data);
        // Set after the copy, so that the day has its own date whatever the copied list brought
        // along.
        day->SetDate(date);
        date += kCalendarSecondsPerDay;
        ++copied;
      }
    }
    if (copied > 0) TellDocument();
  });
  return copied;
}

int RZListTable::InsertDayPlans(unsigned row, AFXDataObject* data) {
  if (data == nullptr || !data->IsDataAvailable(RZClipboardFormats::MealPlanList())) return 0;
  const AFXPtrLock<RZDay> start = GetDayOfRow(row);
  if (!start) return 0;
  const RZClipboardRefList list(*data, RZClipboardFormats::kMealPlanListName);
  // Holds the locks on the objects while `plans` carries bare pointers to them, so it must live
  // until LayPlans returns.
  std::vector<AFXPtrLock<RZObject>> kept;
  std::vector<RZPlanner*> plans;
  int first = 0;
  int last = -1;
  list.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    AFXPtrLock<RZObject> object = list.GetItem(i).Dereference();
    if (auto* plan = dynamic_cast<RZPlanner*>(object.Get())) {
      plans.push_back(plan);
      kept.push_back(std::move(object));
    }
  }
  return LayPlans(plans, *start) > 0 ? 1 : 0;
}

int RZListTable::LayPlans(const std::vector<RZPlanner*>& plans, RZDay& start) {
  // Every plan's days are read before any is written: a plan may be laid onto itself.
  std::vector<std::vector<RTCPropertyList>> sources;
  for (RZPlanner* source : plans) sources.push_back(RZReadPlanDays(*source));
  return LayDays(sources, start);
}

// --- The window's additions ---

AFXPtrLock<RZDay> RZListTable::ChooseDay() {
  CloseEditor();
  // A selection wins over the picker, and its topmost row gives the day. Rows and columns count
  // from 1, so both bounds are included.
  for (unsigned row = 1; AnyCellSelected() && row <= GetRowCount(); ++row) {
    for (unsigned col = 1; col <= kColCount; ++col) {
      if (CellIsSelected(AFXCell(row, col))) return GetDayOfRow(row);
    }
  }
  if (dayPicker_ == nullptr) return nullptr;
  if (RZCalendar* calendar = GetCalendarDocument()) {
    const std::optional<long> date = dayPicker_->PickCalendarDay(this);
    if (!date) return nullptr;
    return calendar->GetDay(*date);
  }
  RZPlanner* plan = GetPlanDocument();
  if (plan == nullptr) return nullptr;
  const std::optional<int> index = dayPicker_->PickPlanDay(this, plan->GetLastDay());
  if (!index) return nullptr;
  return plan->GetDay(static_cast<unsigned>(*index));
}

bool RZListTable::AddMenuToDay(RZMenu& menu) {
  const AFXPtrLock<RZDay> day = ChooseDay();
  if (!day) return false;
  // Cleared only now, since ChooseDay reads the selection.
  UnselectAllCells();
  const RZMealPlacer placer(this);
  const RTCPropertyList* list = menu.GetPropertyList();
  bool placed = false;
  RunDayEdit(kStrUndoInsertMenus, [&](RZDayEditRecorder& recorder) {
    // Touched before the placeholders go in, so that undo takes them away together with the menu.
    recorder.Touch(*day);
    // A calendar day without meals gets the three of a new day first.
    if (GetCalendarDocument() != nullptr && day->GetMenuCount() == 0) placer.AddPlaceholders(*day);
    const std::optional<int> course = placer.ChooseCourse(menu.GetCourse());
    if (!course) return;
    const std::optional<int> position = placer.MakeRoom(*day, *course);
    if (!position) return;
    placer.Fill(*day, *position, list != nullptr ? *list : RTCPropertyList(), *course);
    placed = true;
    TellDocument();
  });
  SetCaretCell(AFXCell(0, 0));
  return placed;
}

bool RZListTable::AddPlanAtDay(RZPlanner& plan) {
  const AFXPtrLock<RZDay> day = ChooseDay();
  if (!day) return false;
  UnselectAllCells();
  // False also when the plan has no days or the person refuses to replace the calendar's.
  return LayPlans({&plan}, *day) > 0;
}
