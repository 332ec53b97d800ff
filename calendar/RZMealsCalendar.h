#pragma once
// The calendar grid that shows the calendar's dated days and lets the person act on them:
// select days, cut, copy and paste them, drag them, and drop or paste recipes, menus, meal
// plans and days onto them. It draws nothing of its own: the month view (RZCalendarView)
// and the mini calendar (RZSimpleCalendarView) derive from it and draw the cells.
//
// It follows the calendar of its Meals view (SetMealsView): every change it makes is one
// change notice to the calendar, after which it redraws; the host commits the calendar
// after each change. Only days from 1970 to 2037 take clicks, drops and pastes.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/ui/CMenu.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"

class RZCalendarEditor;
class RZCalendarOwner;
class RZSelection;

class RZMealsCalendar : public AFXCalendarCtrl, public AFXObserver {
 public:
  RZMealsCalendar();
  // Stops following the calendar before the lock lets go of it.
  ~RZMealsCalendar() override;

  // Takes the calendar from the view and follows it. A calendar created inside a window
  // that owns a calendar (an RZCalendarOwner) follows that one until told otherwise.
  virtual void SetMealsView(RZCalendarOwner* view);
  // Invalidates the whole window without erasing.
  virtual void Redraw();
  // Adds the menu to the first selected day, or to the day the person picks when none is.
  virtual void AddMenuToCalendar(AFXPtrLock<RZMenu> menu);
  // Lays the plan from the first selected day on, or from the day the person picks.
  virtual void AddPlanToCalendar(AFXPtrLock<RZPlanner> plan);
  // The course name (with its leading blank after the first); null for no course.
  virtual const char* GetCourseName(int course);
  // The shown days with meals (only the selected ones when any cell is selected) as a
  // section of a day selection, for a host service.
  virtual void FillSelection(RZSelection& selection);

  // The calendar shown; null before SetMealsView, or while the view has none to give.
  RZCalendar* GetCalendar();

  // --- Days ---

  // The dates of the 42 shown days, in reading order; with `selectedOnly` those whose
  // cells are selected.
  std::vector<long> GetShownDates(bool selectedOnly) const;
  // The calendar's day at `date` when it has meals; null otherwise.
  AFXPtrLock<RZDay> GetDayWithMeals(long date);
  bool HasMeals(long date) { return GetDayWithMeals(date) != nullptr; }
  // The dates a host service gets: the shown days with meals, only the selected ones when
  // any cell is selected.
  std::vector<long> GetServiceDates();
  // Whether any selected cell holds a day with meals: enables copy, cut and delete.
  bool AnySelectedDayHasMeals();
  // Deletes the selected days that have meals, then tells the calendar's observers.
  void DeleteSelectedDays();
  // Writes the day records of the selected days with meals; null when there are none.
  AFXGlobalHandle WriteSelectedDays();
  // Tells the calendar's observers (this control excepted) that it changed, and redraws.
  void SendChangeNotice();

  // --- Framework ---

  // Keeps the selected cells on their dates: each moves by the shift of the display date
  // actually set; those that leave the grid are unselected.
  void SetDisplayDate(long date) override;
  // Redraws on every notice of the calendar.
  void Update(AFXChanged& notice) override;

  void Copy() override;
  void Cut() override;
  void Paste() override;
  // Deletes the selected days.
  void Clear() override;
  bool CanCopy(AFXCmdUI* cmdUI = nullptr) override;
  bool CanPaste(AFXCmdUI* cmdUI = nullptr) override;

  bool StartDrag(CPoint point) override;
  bool CanDropData(AFXDataObject* data) override;
  int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) override;

 protected:
  // Set by the derived view before the window is created.
  void SetContextMenuId(unsigned id) { contextMenuId_ = id; }
  // The colours the Meals window's calendars share; only their header differs.
  void UseMealsColors(COLORREF header);
  // The calendar locked now, without asking the view for one.
  RZCalendar* GetLockedCalendar() const { return calendar_.Get(); }

  // The day cell under the point whose date is in range; (0, 0) when none.
  AFXCell DayCellAt(CPoint point) const;
  // Whether the data holds one of the five kinds the calendar takes.
  static bool IsAcceptedData(const AFXDataObject& data);

  int OnCreate(const AFXCreateParams& params) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnLButtonUp(unsigned flags, CPoint point) override;
  void OnRButtonDown(unsigned flags, CPoint point) override;

 private:
  // The day the additions go to: the first selected one, else the one the person picks.
  std::optional<long> TargetDate();
  // Takes `data` at the day `date`: what a paste and a drop share. Answers the drop's
  // result (0: nothing taken); `recipeShown` is set when a recipe moved the view instead.
  int TakeData(const AFXDataObject& data, long date, bool* recipeShown);
  // Question 9051; on yes shows the week of `date` in the Meals window.
  bool ShowWeekForRecipe(long date);

  RZCalendarOwner* mealsView_ = nullptr;
  AFXPtrLock<RZCalendar> calendar_;
  std::vector<std::string> courseNames_;
  CMenu contextMenu_;
  unsigned contextMenuId_ = 0;
  // The dates a drop of this control's drag wrote into its own calendar (through this
  // control or another that shows the same calendar), which a move must not delete.
  std::set<long> received_;
  // The control whose days are being dragged, while a drag of days runs (one at a time).
  static RZMealsCalendar* dragSource_;
};
