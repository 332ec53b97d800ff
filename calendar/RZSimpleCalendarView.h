#pragma once
// The mini month calendar: the Meals window's, below its lists, and the one inside the day
// picker. It shows whole months (the grid starts on the week of the month's first day); a
// click on a day selects that day alone and asks the Meals window to show it; days with
// meals have a bold number. It keeps the calendar locked but follows none of its notices:
// it is redrawn when its window is repainted.
#include "calendar/RZMealsCalendar.h"

class RZSimpleCalendarView : public RZMealsCalendar {
 public:
  // The selected cell's fill.
  static constexpr COLORREF kSelectedFill = PALETTERGB(0x6b, 0x80, 0xad);

  RZSimpleCalendarView();

  // Takes the calendar without following its notices.
  void SetMealsView(RZCalendarOwner* view) override;
  // Shows the month of `date` (brought into the range): from the first day of the week that
  // holds its first day. Unselects every cell.
  void SetDisplayDate(long date) override;
  // Selected days here, with their number in the colour of their kind; every other cell is
  // the framework's. Days with meals in bold.
  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override;

 protected:
  // Takes drops; days are not dragged out of it.
  int OnCreate(const AFXCreateParams& params) override;
  // Selects the day alone, makes it the date, tells the owner (the framework's day-chosen
  // notification) and asks the parent to show it (0xB007).
  void OnLButtonDown(unsigned flags, CPoint point) override;
  // Away from the person: the parent's previous month (9202); towards: the next (9204).
  bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) override;

 private:
  void ChooseDay(const AFXCell& cell);
};
