#pragma once
// Whoever keeps the calendar document open for the windows that show it (the Meals view): a
// calendar window asks it for the calendar instead of opening the document itself, so that
// every window of one Meals view shows the same calendar.
class RZCalendar;

class RZCalendarOwner {
 public:
  // The calendar document, opened on first use; null when the store gives none.
  virtual RZCalendar* GetCalendar() = 0;

 protected:
  ~RZCalendarOwner() = default;
};
