/*
 * Puts a month view into the base fixture's host and turns dates into the cells, points and
 * rectangles that tests act on. The base SetUp must run first, as it provides the host; TearDown
 * clears the view pointer before the base does its part. The date helpers need a date that is on
 * display. Selecting replaces the earlier selection, and the selected dates are read back from the
 * view.
 */
#pragma once
// The month view in a window 701 x 406 pixels, showing six weeks from Monday 6 March 2000.
#include <vector>

#include "calendar/RZCalendarView.h"
#include "tests/calendar/CalendarFixture.h"

class MonthViewFixture : public CalendarFixture {
 protected:
  static inline const long kMonday6March = RZMakeDate(2000, 3, 6);

  void SetUp() override {
    CalendarFixture::SetUp();
    view_ = host_->Add<RZCalendarView>(CRect(0, 0, 701, 406));
    ASSERT_NE(view_, nullptr);
    view_->SetDisplayDate(kMonday6March);
  }
  void TearDown() override {
    view_ = nullptr;
    CalendarFixture::TearDown();
  }

  AFXCell CellOf(long date) const { return view_->Find(date); }
  CPoint PointOf(long date) const {
    CRect rect;
    EXPECT_TRUE(view_->GetLocalCellRect(CellOf(date), rect));
    return rect.CenterPoint();
  }
  CRect RectOf(long date) const {
    CRect rect;
    EXPECT_TRUE(view_->GetLocalCellRect(CellOf(date), rect));
    return rect;
  }
  void Select(const std::vector<long>& dates) {
    view_->UnselectAllCells();
    for (long date : dates) view_->SelectCell(CellOf(date));
  }
  std::vector<long> SelectedDates() const { return view_->GetShownDates(true); }

  RZCalendarView* view_ = nullptr;
};
