/*
 * Puts menus, meal plans and clipboard records onto the days of one calendar, and copies or
 * deletes days. Stored menus go through the placer, which settles the course and makes room before
 * the meal is filled in; whole days go through WriteDay. A plan, or a batch of day records, is
 * asked about before its first write, so a refusal leaves its days as they were. Menus and menu
 * records are handled one by one, and those already placed stay.
 */
#include "calendar/RZCalendarEditor.h"

#include "clipboard/RZRecordReader.h"
#include "clipboard/RZRecordWriter.h"
#include "clipboard/RZSameKindRecords.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/resources/RZResources.h"
#include "placing/RZPlanDays.h"
#include "resources/CalendarResources.h"

RZCalendarEditor::RZCalendarEditor(RZCalendar& calendar, CWnd* parent)
    : calendar_(calendar), parent_(parent), placer_(parent) {}

bool RZCalendarEditor::HasMeals(long date) const {
  // Existence is tested first because GetDay makes a missing day, and a mere question must not add
  // one.
  return calendar_.DayExists(date) != 0 && !calendar_.GetDay(date)->IsEmpty();
}

bool RZCalendarEditor::AskReplaceAll() const {
  AFXMessageBoxWnd question(RZResources::Instance().LoadString(kStrReplaceAllData), std::string(),
                            MB_YESNO | MB_ICONQUESTION, kStrReplaceAllData, parent_);
  return question.DoModal() == IDYES;
}

void RZCalendarEditor::WriteDay(long date, const RTCPropertyList& day) {
  AFXPtrLock<RZDay> target = calendar_.GetDay(date);
  CopyPropertyList(target->EditPropertyList(), day);
  target->Changed();
  // A day of a plan has no date, and a copied day has the date it was copied from.
  target->SetDate(date);
}

// --- Menus ---

int RZCalendarEditor::InsertMenus(const RZClipboardRefList& menus, long date) {
  AFXPtrLock<RZDay> day = calendar_.GetDay(date);
  // The test is on the number of meals, so a day that exists without any gets its placeholders
  // too; AddMenu gives them only to a day it has just made.
  if (day->GetMenuCount() == 0) placer_.AddPlaceholders(*day);
  int inserted = 0;
  // An empty range to begin with, so the loop has nothing to do unless GetItemRange sets it.
  int first = 0;
  int last = -1;
  menus.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    const AFXPtrLock<RZObject> object = menus.GetItem(i).Dereference();
    auto* menu = dynamic_cast<RZMenu*>(object.Get());
    // An item that gives no object, or one of another kind, is passed over and not counted.
    if (menu == nullptr) continue;
    const RTCPropertyList* list = menu->GetPropertyList();
    // The stored menu stays as it is: only what is copied loses its trailing empty lines.
    const RTCPropertyList trimmed = RZMealPlacer::WithoutTrailingEmptyItems(list != nullptr ? *list : RTCPropertyList());
    const std::optional<int> course = placer_.ChooseCourse(menu->GetCourse());
    // Without a course, or below without a position, only this menu is left out; the loop goes on
    // with the next.
    if (!course) continue;
    const std::optional<int> position = placer_.MakeRoom(*day, *course);
    if (!position) continue;
    placer_.Fill(*day, *position, trimmed, *course);
    ++inserted;
  }
  return inserted;
}

bool RZCalendarEditor::AddMenu(const RTCPropertyList& menu, int course, long date) {
  // Must be read before GetDay, after which the day exists in any case.
  const bool existed = calendar_.DayExists(date) != 0;
  AFXPtrLock<RZDay> day = calendar_.GetDay(date);
  if (!existed) placer_.AddPlaceholders(*day);
  const std::optional<int> chosen = placer_.ChooseCourse(course);
  if (!chosen) return false;
  const std::optional<int> position = placer_.MakeRoom(*day, *chosen);
  if (!position) return false;
  placer_.Fill(*day, *position, menu, *chosen);
  return true;
}

// --- Meal plans ---

int RZCalendarEditor::LayPlans(const RZClipboardRefList& plans, long date) {
  int laid = 0;
  int first = 0;
  int last = -1;
  plans.GetItemRange(first, last);
  long start = date;
  for (int i = first; i <= last; ++i) {
    const AFXPtrLock<RZObject> object = plans.GetItem(i).Dereference();
    auto* plan = dynamic_cast<RZPlanner*>(object.Get());
    if (plan == nullptr) continue;
    // The next plan follows the last one laid.
    const int days = static_cast<int>(RZReadPlanDays(*plan).size());
    if (LayPlan(*plan, start)) {
      ++laid;
      // The start moves only past a plan that was laid. With plans of 7 and 3 days, the second
      // starts on day 8; if the first is refused, the second starts on the date given.
      start += days * kCalendarSecondsPerDay;
    }
  }
  return laid;
}

bool RZCalendarEditor::LayPlan(RZPlanner& plan, long date) {
  const std::vector<RTCPropertyList> planDays = RZReadPlanDays(plan);
  const int days = static_cast<int>(planDays.size());
  // A plan whose days are all empty brings nothing to lay.
  if (days == 0) return false;
  // Days past the end of the calendars are not laid.
  const long lastDate = date + (days - 1) * kCalendarSecondsPerDay;
  // The days are consecutive, so testing the first and the last covers those between. Three days
  // end at date plus two days.
  if (!AFXIsCalendarDate(date) || !AFXIsCalendarDate(lastDate)) return false;
  bool occupied = false;
  // Stops at the first day with meals: one question covers the whole plan, where PasteDayRecords
  // asks for each such day.
  for (int k = 0; k < days && !occupied; ++k) occupied = HasMeals(date + k * kCalendarSecondsPerDay);
  if (occupied && !AskReplaceAll()) return false;
  for (int k = 0; k < days; ++k) WriteDay(date + k * kCalendarSecondsPerDay, planDays[static_cast<std::size_t>(k)]);
  return true;
}

// --- Records ---

int RZCalendarEditor::PasteDayRecords(RZRecordReader& records, long date, std::set<long>& written) {
  std::vector<RTCPropertyList> days;
  RZSameKindRecords stream(records);
  if (stream.GetKind() != kDayplan) return 0;
  for (RZRecord record; stream.Next(record);) {
    // The calendar ends with 2037: the records that would go past it are left out.
    if (!AFXIsCalendarDate(date + static_cast<long>(days.size()) * kCalendarSecondsPerDay)) break;
    // The list's size is also the offset of the next record: with two days read, the range test
    // above looks at date plus two days.
    days.push_back(record.list);
  }
  for (std::size_t k = 0; k < days.size(); ++k) {
    // All questions come before the writing loop, so a No at the last day still leaves the
    // calendar and `written` untouched.
    if (HasMeals(date + static_cast<long>(k) * kCalendarSecondsPerDay) && !AskReplaceAll()) return 0;
  }
  for (std::size_t k = 0; k < days.size(); ++k) {
    const long target = date + static_cast<long>(k) * kCalendarSecondsPerDay;
    WriteDay(target, days[k]);
    written.insert(target);
  }
  return static_cast<int>(days.size());
}

int RZCalendarEditor::PasteMenuRecords(RZRecordReader& records, long date) {
  RZSameKindRecords stream(records);
  if (stream.GetKind() != kMenuTag) return 0;
  AFXPtrLock<RZDay> day = calendar_.GetDay(date);
  int pasted = 0;
  for (RZRecord record; stream.Next(record);) {
    const int course = static_cast<int>(record.list.GetInteger(kCourseTag));
    const int position = RZMealPlacer::PositionFor(*day, course);
    // A new empty meal is inserted when the position is past the last meal or holds another
    // course; the same course is replaced after the question. If a day has courses 1 and 3 and
    // course 2 belongs at position 1, course 3 moves to 2. The count is compared first, because
    // GetMenu has no meal at that position.
    if (position == day->GetMenuCount() || day->GetMenu(position)->GetCourse() != course) {
      day->EditPropertyList().InsertEmpty(kMenuTag, position);
      day->Changed();
    } else if (!AskReplaceAll()) {
      break;
    }
    // Fetched only now, so that the position names the meal just inserted, if there was one.
    AFXPtrLock<RZMenu> meal = day->GetMenu(position);
    CopyPropertyList(meal->EditPropertyList(), record.list);
    meal->Changed();
    ++pasted;
  }
  return pasted;
}

// --- Copy and delete ---

void RZCalendarEditor::WriteDays(const std::vector<long>& dates, RZRecordWriter& writer) const {
  for (long date : dates) {
    if (!HasMeals(date)) continue;
    const RTCPropertyList* list = calendar_.GetDay(date)->GetPropertyList();
    if (list != nullptr) writer.Add(kDayplan, 0, *list);
  }
}

int RZCalendarEditor::DeleteDays(const std::vector<long>& dates) {
  int deleted = 0;
  for (long date : dates) {
    // A day that exists but is empty is neither deleted nor counted.
    if (!HasMeals(date)) continue;
    calendar_.DelDay(date);
    ++deleted;
  }
  return deleted;
}
