#pragma once
// The changes the calendar controls make to the calendar's days: menus and meal plans laid
// onto days, day and menu records pasted, days copied and deleted. Each operation asks the
// person what the calendar's questions ask (9052 before replacing days, 9078 before
// replacing a meal) and answers how much it changed; telling the calendar's observers is the
// caller's business. Dates are the midnights of days within the calendars' range.
#include <set>
#include <vector>

#include "placing/RZMealPlacer.h"

class CWnd;
class RTCPropertyList;
class RZCalendar;
class RZClipboardRefList;
class RZPlanner;
class RZRecordReader;
class RZRecordWriter;

class RZCalendarEditor {
 public:
  // Requires: `calendar` outlives the editor.
  RZCalendarEditor(RZCalendar& calendar, CWnd* parent);

  // Whether the calendar holds a day at `date` that is not empty.
  bool HasMeals(long date) const;

  // The stored menus of an "RZMenu-List" into the day at `date` (given its three empty
  // meals first when it has none). Answers how many menus went in.
  int InsertMenus(const RZClipboardRefList& menus, long date);
  // One menu into the day at `date` (made, with its three empty meals, when absent).
  // Answers whether it went in.
  bool AddMenu(const RTCPropertyList& menu, int course, long date);

  // The stored meal plans of an "RZMPlan-List" laid one after the other from `date` on.
  // Answers how many plans were laid.
  int LayPlans(const RZClipboardRefList& plans, long date);
  // One plan laid from `date` on; whether it was.
  bool LayPlan(RZPlanner& plan, long date);

  // The day records of `records` written into the days from `date` on, one a day, after
  // question 9052 for each of those days that has meals (a No changes nothing). Only
  // records of the stream's first kind are read. The dates written are added to `written`.
  // Answers how many records were written.
  int PasteDayRecords(RZRecordReader& records, long date, std::set<long>& written);
  // The menu records of `records` placed into the day at `date` as its meals, after
  // question 9052 for each meal they replace (a No stops there). Answers how many were.
  int PasteMenuRecords(RZRecordReader& records, long date);

  // The records of the days at `dates` that have meals.
  void WriteDays(const std::vector<long>& dates, RZRecordWriter& writer) const;
  // Deletes the days at `dates` that have meals; answers how many went.
  int DeleteDays(const std::vector<long>& dates);

 private:
  // Asks question 9052; whether the person agreed.
  bool AskReplaceAll() const;
  // Replaces the day at `date` by `day` (a day of a plan or a record), keeping its date.
  void WriteDay(long date, const RTCPropertyList& day);

  RZCalendar& calendar_;
  CWnd* parent_;
  RZMealPlacer placer_;
};
