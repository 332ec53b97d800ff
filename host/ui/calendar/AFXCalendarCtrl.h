#pragma once
// The framework's calendar control: a grid of seven columns whose row 1 is the weekday
// header and whose rows 2 to 7 are six weeks. The display date is the date of row 2,
// column 1, always the first day of a week; the date of cell (row, column) is
//
//   display date + ((row x 7 + column) - 15) x 86400,
//
// so the 42 day cells run on from it in reading order. The control also keeps a current
// date (the day last chosen), the first day of the week (0 = Sunday) and a colour table of
// 13 positions (AFXCalendarColors.h). Only days from 1 January 1970 to 31 December 2037
// can be chosen; cells around that range are drawn empty.
//
// A click on a day (on the button's release) selects it, makes it the current date and
// tells the owner that a day was chosen (kNotifyDayChosen). Windows that show something in
// the days derive from it and replace DrawCell; drag and drop are the grid's (InitDragDrop,
// EnableDrag, StartDrag, CanDropData, DropData), with the cell under the dragged data as
// the insertion point.
#include <optional>

#include "host/ui/calendar/AFXCalendarColors.h"
#include "host/ui/calendar/AFXWeekDayNames.h"
#include "host/ui/grid/AFXTableControl.h"

class AFXCalendarCtrl : public AFXTableControl {
 public:
  static constexpr unsigned kHeaderRow = 1;
  static constexpr unsigned kFirstWeekRow = 2;
  static constexpr unsigned kRowCount = 7;
  static constexpr unsigned kColCount = 7;
  static constexpr int kDayCount = 42;

  // The notification a chosen day sends to the owner (the command id is the control's).
  // Windows name it -999 or by its 16-bit form 0xfc19: command tables take both as one.
  static constexpr int kNotifyDayChosen = -999;

  // Today as the current date, its week on row 2, the first day of the week from the
  // preferences.
  AFXCalendarCtrl();

  // --- Dates ---

  // The current date: a day within the range.
  long GetDate() const { return date_; }
  // Brought into the range and reduced to its day; no notification.
  void SetDate(long date);
  // The date of a cell by the formula above (row 1 lies a week before row 2).
  long GetDate(const AFXCell& cell) const;
  long GetDisplayDate() const { return displayDate_; }
  // Shows the week of `date` (brought into the range first) on row 2. The cells stay
  // selected as they are, so their dates change; derived windows that keep the selection
  // on its dates, or show whole months, replace this and call it.
  virtual void SetDisplayDate(long date);
  // Today's date from the host clock (local midnight).
  long GetToday() const;
  int GetWeekDayStart() const { return weekDayStart_; }
  // Takes the first day of the week (taken modulo 7). When it changes, the display date
  // moves back to the new first day of its week and every cell is unselected, since each
  // cell now stands for another date.
  void SetWeekDayStart(int weekDay);

  // The day cell that shows `date` (any time of that day); (0, 0) when it is not shown or
  // lies outside the range.
  AFXCell Find(long date) const;
  // Whether `date` is shown and its cell selected.
  bool IsSelected(long date) const;

  // --- Cells ---

  // The day cells only (rows 2 to 7), in reading order.
  bool GetNextCell(AFXCell& cell) const override;
  bool GetNextSelectedCell(AFXCell& cell) const override;
  // Header cells are never selected.
  void SelectCell(const AFXCell& cell) override;
  // Every day cell within the range.
  void SelectAllCells() override;
  // A click on a day cell within the range (anything else is ignored): alone it selects
  // that day alone, with Ctrl it toggles it, with Shift it selects the days from the
  // anchor to it in reading order. The day becomes the current date and the owner is told
  // that a day was chosen.
  void ClickCell(const AFXCell& cell, unsigned flags) override;

  // --- Look ---

  AFXCalendarColors& GetColors() { return colors_; }
  const AFXCalendarColors& GetColors() const { return colors_; }
  // The header's names and their width table (measured in the control's font whenever the
  // control is sized, its creation included).
  AFXWeekDayNames& GetWeekDayNames() { return weekDayNames_; }
  const AFXWeekDayNames& GetWeekDayNames() const { return weekDayNames_; }

  // The header: the longest form of the weekday name that fits, centred, on colour 1 in
  // colour 7. A day: its number ("%#d") centred, on the colour of its kind in that kind's
  // text colour (today, else odd or even month; a selected day on colour 4, in colour 10,
  // or today's text colour); a cell outside the range on colour 0 without text; lines in
  // colour 5 along the bottom and right edges; the drop target framed in colour 11. The
  // space below the rows is filled with colour 0. Text uses the device context's font.
  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override;

  // --- Drag and drop ---

  // The grid's answer, and only for a day within the range.
  bool CanDropData(AFXDataObject* data) override;
  // The day cell under `point` becomes the drop target (drawn framed) while `show` is
  // non-zero; `show` 0, or a point on no day, takes the mark away.
  void DrawInsertionPoint(CPoint point, int show) override;
  // The day cell shown as the drop target; (0, 0) when none.
  const AFXCell& GetDropCell() const { return dropCell_; }

 protected:
  // The header gets the height of the names and what the six equal weeks leave over; the
  // seventh column gets what the six equal columns leave over. A window lower than the
  // header leaves the weeks no height at all.
  void OnSize(unsigned type, int cx, int cy) override;
  // The heights OnSize worked out (the default height before the first size).
  int CalcRowHeight(unsigned row) const override;
  // Takes the focus; a press on a selected day may start a drag. Choosing waits for the
  // release, so that a press that becomes a drag leaves the selection alone; a press that
  // does not become one is a click.
  void OnLButtonDown(unsigned flags, CPoint point) override;
  // Chooses the day under the point (ClickCell).
  void OnLButtonUp(unsigned flags, CPoint point) override;

 private:
  // Whether the cell is one of the 42 days (whatever its date).
  static bool IsDayCell(const AFXCell& cell);
  // The day cell of index 0 to 41 in reading order, and back.
  static AFXCell DayCell(int index);
  static int DayIndex(const AFXCell& cell);
  // A day cell whose date is within the range: one that can be chosen or take a drop.
  bool IsChoosableDay(const AFXCell& cell) const;
  // The day cell under the point when its date is within the range, else (0, 0).
  AFXCell ChoosableDayAt(CPoint point) const;
  void SelectDaysBetween(const AFXCell& first, const AFXCell& last);
  void DrawHeaderCell(CDC& dc, unsigned col, const CRect& rect) const;
  void DrawDayCell(CDC& dc, const AFXCell& cell, const CRect& rect) const;
  void DrawGridLines(CDC& dc, const CRect& rect) const;

  long date_ = 0;
  long displayDate_ = 0;
  int weekDayStart_ = 0;
  AFXCalendarColors colors_ = kCalendarDefaultColors;
  AFXWeekDayNames weekDayNames_;
  AFXCell dropCell_;
  // The heights of the header and of each week once the control has been sized.
  std::optional<int> headerHeight_;
  std::optional<int> weekHeight_;
  // Whether a release reached OnLButtonUp while a press tried to start a drag.
  bool releaseSeen_ = false;
};
