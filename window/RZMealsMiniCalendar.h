#pragma once
// What the Meals window needs of the mini calendar under its lists: its window, its dates
// and selected day (which the window's saved state carries from one opening to the next),
// its first day of the week and its colours. The names are the calendar control's own, so
// that a control implements it by forwarding.
#include "host/ui/calendar/AFXCalendarColors.h"
#include "host/ui/grid/AFXCell.h"

class CWnd;

class RZMealsMiniCalendar {
 public:
  virtual ~RZMealsMiniCalendar() = default;

  // The calendar's window; null for one that has none.
  virtual CWnd* GetCalendarWnd() = 0;
  // The first day the grid shows, and the current date (seconds since 1970, GMT).
  virtual long GetDisplayDate() const = 0;
  virtual void SetDisplayDate(long date) = 0;
  virtual long GetDate() const = 0;
  virtual void SetDate(long date) = 0;
  virtual bool IsSelected(long date) const = 0;
  // The cell that shows `date`, as the calendar control numbers its cells.
  virtual AFXCell Find(long date) const = 0;
  virtual void SelectCell(const AFXCell& cell) = 0;
  // The first day of the week (0 = Sunday). A change unselects every cell and may move
  // the display date: whoever keeps them sets them again.
  virtual void SetWeekDayStart(int day) = 0;
  virtual AFXCalendarColors& GetColors() = 0;
  // Paints the calendar now rather than at the next idle moment.
  virtual void RepaintNow() = 0;
};
