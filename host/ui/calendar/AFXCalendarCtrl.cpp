/*
 * Works out dates from cells instead of storing them: the 42 day cells take their dates from
 * displayDate_, so painting, hit tests and drop checks all go through GetDate(cell) and the range
 * test. A click changes the selection, then the current date, then tells the parent. A press on a
 * selected day may first run the drag loop, and releaseSeen_ keeps that press from being counted
 * twice. OnSize has to measure the weekday names first, since the header height and the choice of
 * name form depend on them.
 */
#include "host/ui/calendar/AFXCalendarCtrl.h"

#include <algorithm>

#include "host/model/RZClock.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZDateParts.h"

namespace {

// Space kept on each side of a weekday name.
constexpr int kHeaderPadding = 2;

}  // namespace

AFXCalendarCtrl::AFXCalendarCtrl()
    : date_(AFXClampToCalendarDay(GetToday())),
      weekDayStart_(AFXNormalizeWeekDay(RZPreferences::Instance().GetFirstWeekday())) {
  // Set in the body because displayDate_ is declared before weekDayStart_, so an initialiser would
  // read weekDayStart_ too early.
  displayDate_ = AFXStartOfWeek(date_, weekDayStart_);
  SetTableSize(kRowCount, kColCount);
  for (unsigned col = 1; col <= kColCount; ++col) SetColumnFixed(col);
}

// --- Dates ---

void AFXCalendarCtrl::SetDate(long date) { date_ = AFXClampToCalendarDay(date); }

long AFXCalendarCtrl::GetDate(const AFXCell& cell) const {
  // Counted so that row 2, column 1 is day 0: (row x 7 + column) - 15.
  const long index = static_cast<long>(cell.row * kColCount + cell.col) - (kFirstWeekRow * kColCount + 1);
  // Row 3, column 2 gives 21 + 2 - 15 = 8, eight days after the display date.
  return displayDate_ + index * kCalendarSecondsPerDay;
}

void AFXCalendarCtrl::SetDisplayDate(long date) {
  const long display = AFXStartOfWeek(AFXClampToCalendarDay(date), weekDayStart_);
  // Compared after rounding to the week, so any date in the week already on row 2 causes no
  // repaint.
  if (display == displayDate_) return;
  displayDate_ = display;
  Invalidate(false);
}

long AFXCalendarCtrl::GetToday() const { return RZClock::Instance().Today(); }

void AFXCalendarCtrl::SetWeekDayStart(int weekDay) {
  const int start = AFXNormalizeWeekDay(weekDay);
  if (start == weekDayStart_) return;
  weekDayStart_ = start;
  // Going from Sunday (0) to Monday (1) moves a Sunday display date back six days, never forward.
  displayDate_ = AFXStartOfWeek(displayDate_, weekDayStart_);
  UnselectAllCells();
  Invalidate(false);
}

AFXCell AFXCalendarCtrl::Find(long date) const {
  if (!AFXIsCalendarDate(date)) return AFXCell();
  // Both sides are midnights, so the division is exact; an unrounded time one hour before the
  // display date would truncate to index 0.
  const long index = (AFXDayOf(date) - displayDate_) / kCalendarSecondsPerDay;
  if (index < 0 || index >= kDayCount) return AFXCell();
  return DayCell(static_cast<int>(index));
}

bool AFXCalendarCtrl::IsSelected(long date) const {
  const AFXCell cell = Find(date);
  return cell.IsSet() && CellIsSelected(cell);
}

// --- Cells ---

bool AFXCalendarCtrl::IsDayCell(const AFXCell& cell) {
  return cell.row >= kFirstWeekRow && cell.row <= kRowCount && cell.col >= 1 && cell.col <= kColCount;
}

// Index 9 gives row 2 + 1 = 3 and column 1 + 2 = 3.
AFXCell AFXCalendarCtrl::DayCell(int index) {
  const auto i = static_cast<unsigned>(index);
  return AFXCell(kFirstWeekRow + i / kColCount, 1 + i % kColCount);
}

int AFXCalendarCtrl::DayIndex(const AFXCell& cell) {
  return static_cast<int>((cell.row - kFirstWeekRow) * kColCount + (cell.col - 1));
}

bool AFXCalendarCtrl::IsChoosableDay(const AFXCell& cell) const {
  return IsDayCell(cell) && AFXIsCalendarDate(GetDate(cell));
}

bool AFXCalendarCtrl::GetNextCell(AFXCell& cell) const {
  int next = 0;  // from no cell or from the header: the first day
  if (IsDayCell(cell)) {
    next = DayIndex(cell) + 1;
  } else if (cell.row > kHeaderRow) {
    // A position below the header that is not a day cell ends the walk and leaves `cell`
    // unchanged.
    return false;
  }
  if (next >= kDayCount) return false;
  cell = DayCell(next);
  return true;
}

bool AFXCalendarCtrl::GetNextSelectedCell(AFXCell& cell) const {
  // Walks on a copy, so the caller's cell stays put when no selected cell follows.
  AFXCell walk = cell;
  while (GetNextCell(walk)) {
    if (CellIsSelected(walk)) {
      cell = walk;
      return true;
    }
  }
  return false;
}

void AFXCalendarCtrl::SelectCell(const AFXCell& cell) {
  // Tests the position only; callers that must skip days outside the range check IsChoosableDay
  // themselves.
  if (IsDayCell(cell)) AFXTableControl::SelectCell(cell);
}

void AFXCalendarCtrl::SelectAllCells() {
  for (int i = 0; i < kDayCount; ++i) {
    if (IsChoosableDay(DayCell(i))) SelectCell(DayCell(i));
  }
}

// Both ends must be day cells, in either order. Visiting all 42 cells also drops the old selection
// outside the span: indexes 10 and 7 leave only 7 to 10 selected.
void AFXCalendarCtrl::SelectDaysBetween(const AFXCell& first, const AFXCell& last) {
  const int from = std::min(DayIndex(first), DayIndex(last));
  const int to = std::max(DayIndex(first), DayIndex(last));
  for (int i = 0; i < kDayCount; ++i) {
    const AFXCell cell = DayCell(i);
    if (i >= from && i <= to && IsChoosableDay(cell)) {
      SelectCell(cell);
    } else {
      UnselectCell(cell);
    }
  }
}

void AFXCalendarCtrl::ClickCell(const AFXCell& cell, unsigned flags) {
  if (!IsChoosableDay(cell)) return;
  // Without a day cell as anchor, Shift is ignored and the click counts as a Ctrl or plain one.
  // The Shift branch leaves the anchor alone, so further Shift clicks pivot on the same day.
  if ((flags & MK_SHIFT) != 0 && IsDayCell(GetSelectionAnchor())) {
    SelectDaysBetween(GetSelectionAnchor(), cell);
  } else if ((flags & MK_CONTROL) != 0) {
    if (CellIsSelected(cell)) {
      UnselectCell(cell);
    } else {
      SelectCell(cell);
    }
    SetSelectionAnchor(cell);
  } else {
    UnselectAllCells();
    SelectCell(cell);
    SetSelectionAnchor(cell);
  }
  // Set before the notification, so a parent that reads GetDate() in response gets the new day,
  // even when Ctrl has just unselected it.
  SetDate(GetDate(cell));
  NotifyParent(kNotifyDayChosen);
}

// --- Look ---

void AFXCalendarCtrl::DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) {
  if (pastRows) {
    dc.FillSolidRect(rect, colors_[kCalColorBackground]);
  } else if (cell.row == kHeaderRow) {
    DrawHeaderCell(dc, cell.col, rect);
  } else {
    DrawDayCell(dc, cell, rect);
  }
}

// The lines lie inside the rectangle, so they must follow the background fill, which would cover
// them.
void AFXCalendarCtrl::DrawGridLines(CDC& dc, const CRect& rect) const {
  const COLORREF line = colors_[kCalColorGrid];
  dc.FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), line);
  dc.FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), line);
}

void AFXCalendarCtrl::DrawHeaderCell(CDC& dc, unsigned col, const CRect& rect) const {
  dc.FillSolidRect(rect, colors_[kCalColorHeader]);
  DrawGridLines(dc, rect);
  // With Monday (1) as first day, column 7 gives 1 + 7 - 1 = 7, which wraps to 0, Sunday.
  const int weekDay = AFXNormalizeWeekDay(weekDayStart_ + static_cast<int>(col) - 1);
  const int form = weekDayNames_.ChooseForm(rect.Width() - 2 * kHeaderPadding);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors_[kCalColorHeaderText]);
  dc.DrawText(weekDayNames_.GetName(form, weekDay), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void AFXCalendarCtrl::DrawDayCell(CDC& dc, const AFXCell& cell, const CRect& rect) const {
  const long date = GetDate(cell);
  if (!AFXIsCalendarDate(date)) {
    dc.FillSolidRect(rect, colors_[kCalColorBackground]);
    DrawGridLines(dc, rect);
    return;
  }
  const bool today = date == GetToday();
  // January is month 0, an even month.
  const bool evenMonth = (RZSplitDate(date).month - 1) % 2 == 0;
  // Today wins over the month's parity. The text colour follows from the same position: an odd
  // month uses 2 and 2 + 6 = 8.
  const int kind = today ? kCalColorToday : evenMonth ? kCalColorEvenMonth : kCalColorOddMonth;
  COLORREF back = colors_[kind];
  COLORREF text = colors_[kind + kCalColorTextOffset];
  if (CellIsSelected(cell)) {
    back = colors_[kCalColorSelected];
    // Today keeps its own text colour when selected, so it still stands out among selected days.
    if (!today) text = colors_[kCalColorSelectedText];
  }
  dc.FillSolidRect(rect, back);
  DrawGridLines(dc, rect);
  // Drawn after the fill and the grid lines, which would otherwise paint over the frame.
  if (cell == dropCell_) dc.FrameRect(rect, CBrush(colors_[kCalColorDropFrame]));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(text);
  dc.DrawText(RZFormatDate(date, "%#d"), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void AFXCalendarCtrl::OnSize(unsigned type, int cx, int cy) {
  AFXTableControl::OnSize(type, cx, cy);
  // Measured before the size check, so the width table is filled even for an empty window.
  const int headerHeight = weekDayNames_.Measure(GetFont());
  if (cx <= 0 || cy <= 0) return;
  const int weeks = static_cast<int>(kRowCount - kHeaderRow);
  // Fixed heights of 0 would mean "computed": the rows take their heights from CalcRowHeight.
  weekHeight_ = std::max(0, (cy - headerHeight) / weeks);
  // With cy 205 and names 20 high, each week gets 185 / 6 = 30 and the header 205 - 180 = 25.
  headerHeight_ = cy - weeks * *weekHeight_;
  InvalidateLayout();
  const int colWidth = cx / static_cast<int>(kColCount);
  for (unsigned col = 1; col <= kColCount; ++col) SetColWidth(col, colWidth);
  // A width of 705 gives six columns of 100 and a last one of 105.
  SetColWidth(kColCount, colWidth + cx % static_cast<int>(kColCount));
}

int AFXCalendarCtrl::CalcRowHeight(unsigned row) const {
  const std::optional<int>& height = row == kHeaderRow ? headerHeight_ : weekHeight_;
  // The optional tells a computed height of 0, which is returned as it is, from a control not yet
  // sized.
  return height ? *height : AFXTableControl::CalcRowHeight(row);
}

// --- Mouse ---

void AFXCalendarCtrl::OnLButtonDown(unsigned flags, CPoint point) {
  SetFocus();
  AFXCell cell;
  if (!GetCellHitBy(point, cell) || !CellIsSelected(cell) || !IsDragEnabled()) return;
  // Cleared before StartDrag, because OnLButtonUp may run inside it.
  releaseSeen_ = false;
  if (StartDrag(point)) return;
  // The drag loop handles a release that was already queued (it reached OnLButtonUp), but
  // takes one that ends a press inside its start square: that press was a click.
  if (!releaseSeen_ && GetKeyState(VK_LBUTTON) >= 0) ClickCell(cell, flags);
}

void AFXCalendarCtrl::OnLButtonUp(unsigned flags, CPoint point) {
  // Set even when the release hits no cell, so OnLButtonDown does not add a click of its own.
  releaseSeen_ = true;
  AFXCell cell;
  if (GetCellHitBy(point, cell)) ClickCell(cell, flags);
}

// --- Drag and drop ---

AFXCell AFXCalendarCtrl::ChoosableDayAt(CPoint point) const {
  AFXCell cell;
  return GetCellHitBy(point, cell) && IsChoosableDay(cell) ? cell : AFXCell();
}

bool AFXCalendarCtrl::CanDropData(AFXDataObject* data) {
  return AFXTableControl::CanDropData(data) && ChoosableDayAt(GetDragPoint()).IsSet();
}

void AFXCalendarCtrl::DrawInsertionPoint(CPoint point, int show) {
  const AFXCell target = show != 0 ? ChoosableDayAt(point) : AFXCell();
  // Moving within one cell repaints nothing.
  if (target == dropCell_) return;
  const AFXCell old = dropCell_;
  // Changed before the refreshes, so the old cell is redrawn without its frame.
  dropCell_ = target;
  if (old.IsSet()) RefreshCell(old);
  if (target.IsSet()) RefreshCell(target);
  UpdateWindow();
}
