/*
 * Tests AFXCalendarCtrl: the dates of its cells, the range of days, selection, clicks, drags,
 * painting and layout. The fixture fixes the clock and the preferences first, then puts a calendar
 * into a RecordingParent, and undoes the global settings afterwards. Tests act on the calendar by
 * direct calls or through AFXRobot, then check its selection and date, the parent's notices or a
 * painted AFXDisplayList. Cells count from 1: row 1 is the header, rows 2 to 7 hold 42 days.
 * CalendarDragTest swaps in a calendar that runs a whole drag inside StartDrag.
 */
#include "host/ui/calendar/AFXCalendarCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/model/RZClock.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXDropEffect.h"
#include "host/ui/clipboard/AFXDropTarget.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZDateParts.h"
#include "tests/host/ui/controls/RecordingParent.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

constexpr long kDay = kCalendarSecondsPerDay;
constexpr unsigned kCalendarId = 9207;
const long kWednesday15March2000 = RZMakeDate(2000, 3, 15);
// With this as display date the grid runs from 27 February to 8 April, so one snapshot shows parts
// of three months.
const long kSunday27February2000 = RZMakeDate(2000, 2, 27);

// A calendar that records the drags it is asked to start.
class DragProbeCalendar : public AFXCalendarCtrl {
 public:
  bool StartDrag(CPoint point) override {
    dragPoints.push_back(point);
    // False says that no drag took place, so the control goes on to treat the press as a click.
    return false;
  }
  std::vector<CPoint> dragPoints;
};

class CalendarCtrlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Clock and preferences are shared by the whole process. The offset is kept before it is
    // overwritten, so that TearDown can put it back for other tests.
    savedOffset_ = RZClock::Instance().GetTimeZoneOffset();
    RZClock::Instance().SetTimeZoneOffset(0);
    // Must come before the calendar is made, because a new calendar takes its current date from
    // the clock.
    SetNow(RZMakeDate(2000, 3, 8) + 10 * 3600);
    RZPreferences::Instance().ResetToDefaults();
    // The cases below read weeks from Sunday on.
    RZPreferences::Instance().SetInteger(kPrefFirstWeekday, 0);
    parent_ = std::make_unique<RecordingParent>();
    parent_->MoveWindow(CRect(0, 0, 800, 400));
    // Seven columns of 100 pixels. The parent is larger, 800 by 400: tests put a second calendar
    // at y = 210 and drop at (750, 300), outside this one.
    calendar_ = AddCalendar<AFXCalendarCtrl>(CRect(0, 0, 700, 206));
  }

  void TearDown() override {
    parent_.reset();
    RZClock::Instance().SetSource({});
    RZClock::Instance().SetTimeZoneOffset(savedOffset_);
    RZPreferences::Instance().ResetToDefaults();
    UiTest::TearDown();
  }

  template <class T>
  T* AddCalendar(const CRect& rect, unsigned id = kCalendarId) {
    return parent_->Add<T>(id, 0, rect);
  }

  static void SetNow(long now) {
    // Captured by value, because the lambda stays in the clock after this call returns.
    RZClock::Instance().SetSource([now] { return now; });
  }

  // Every position its own colour, so that a test can tell which one was used.
  static COLORREF TestColor(int position) { return RGB(0x10 + position, 0x5A, 0xA5); }
  void UseTestColors(AFXCalendarCtrl* calendar) {
    // Overwrites the calendar's own colour table. Only red differs between positions, so position
    // 3 becomes RGB(0x13, 0x5A, 0xA5).
    for (int i = 0; i < kCalColorCount; ++i) calendar->GetColors()[i] = TestColor(i);
  }

  // The cell's rectangle in the coordinates of calendar_. It knows no other calendar, so a test
  // with a second one has to ask that one itself.
  CRect RectOf(const AFXCell& cell) const {
    CRect rect;
    EXPECT_TRUE(calendar_->GetLocalCellRect(cell, rect)) << cell.row << "," << cell.col;
    return rect;
  }

  std::vector<AFXCell> SelectedCells() const {
    std::vector<AFXCell> cells;
    // A default AFXCell is unset, which starts the walk before the first day; each call moves it
    // on to the next selected cell until none is left.
    for (AFXCell cell; calendar_->GetNextSelectedCell(cell);) cells.push_back(cell);
    return cells;
  }

  // Whether a fill of `color` covers exactly `rect`.
  static bool HasFill(const AFXDisplayList& list, COLORREF color, const CRect& rect) {
    for (const AFXDisplayOp* op : list.FindFills(color)) {
      // Only an equal rectangle counts; a larger fill that merely covers the cell does not.
      if (op->rect == rect) return true;
    }
    return false;
  }

  // The texts drawn inside `rect`.
  static std::vector<std::string> TextsIn(const AFXDisplayList& list, const CRect& rect) {
    std::vector<std::string> texts;
    for (const AFXDisplayOp& op : list.Ops()) {
      // The intersection equals the text's own rectangle only when the text lies wholly inside
      // `rect`, so a text that crosses the border is left out.
      if (op.kind == AFXOpKind::kText && CRect::Intersection(op.rect, rect) == op.rect) {
        texts.push_back(op.text);
      }
    }
    return texts;
  }

  std::unique_ptr<RecordingParent> parent_;
  AFXCalendarCtrl* calendar_ = nullptr;

 private:
  long savedOffset_ = 0;
};

// --- Dates of the cells ---

TEST_F(CalendarCtrlTest, CellsRunFromTheDisplayDateInReadingOrder) {
  calendar_->SetDisplayDate(kWednesday15March2000);
  const long display = calendar_->GetDisplayDate();
  struct Case {
    AFXCell cell;
    long offsetDays;
  };
  // The display date sits in cell (2, 1), so (4, 3) is 2 weeks and 2 days later, 16 days. The
  // formula below gives the same, 4 * 7 + 3 - 15 = 16, and -7 for the header cell (1, 1): the
  // header row has dates too, those of the week before.
  const Case cases[] = {
      {{2, 1}, 0}, {{2, 7}, 6}, {{3, 1}, 7}, {{4, 3}, 16}, {{7, 7}, 41}, {{1, 1}, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calendar_->GetDate(c.cell), display + c.offsetDays * kDay) << c.cell.row << "," << c.cell.col;
    EXPECT_EQ(calendar_->GetDate(c.cell),
              display + (static_cast<long>(c.cell.row) * 7 + c.cell.col - 15) * kDay);
  }
}

TEST_F(CalendarCtrlTest, EveryFirstDayOfTheWeekStartsTheRowsAndTheHeader) {
  struct Case {
    int weekDayStart;
    int firstDayOfMarch;  // row 2, column 1 when showing 15 March 2000
  };
  // The start of a week is the nearest such weekday on or before 15 March, a Wednesday: start 3
  // gives the 15th itself, start 4 (Thursday) goes back six days to the 9th.
  const Case cases[] = {{0, 12}, {1, 13}, {2, 14}, {3, 15}, {4, 9}, {5, 10}, {6, 11}};
  const AFXWeekDayNames& names = calendar_->GetWeekDayNames();
  // With less room the header would draw a shorter form, and the comparison with the full names
  // below would fail.
  ASSERT_LE(names.GetWidth(AFXWeekDayNames::kFull), RectOf({1, 1}).Width() - 4) << "full names fit";
  for (const Case& c : cases) {
    calendar_->SetWeekDayStart(c.weekDayStart);
    // Set again in each round, because a new week start realigns from the old display date and can
    // slip back a week: Sunday 12 March becomes Monday 6 March, not the 13th.
    calendar_->SetDisplayDate(kWednesday15March2000);
    EXPECT_EQ(calendar_->GetWeekDayStart(), c.weekDayStart);
    EXPECT_EQ(calendar_->GetDisplayDate(), RZMakeDate(2000, 3, c.firstDayOfMarch)) << "start " << c.weekDayStart;
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
    for (unsigned col = 1; col <= 7; ++col) {
      // For start 6 (Saturday), column 3 gives (6 + 3 - 1) % 7 = 1, Monday.
      const int weekDay = (c.weekDayStart + static_cast<int>(col) - 1) % 7;
      for (unsigned row = 2; row <= 7; ++row) EXPECT_EQ(AFXWeekDayOf(calendar_->GetDate({row, col})), weekDay);
      EXPECT_EQ(TextsIn(list, RectOf({1, col})),
                std::vector<std::string>{names.GetName(AFXWeekDayNames::kFull, weekDay)})
          << "start " << c.weekDayStart << ", column " << col;
    }
  }
}

TEST_F(CalendarCtrlTest, TheFirstDayOfTheWeekComesFromThePreferences) {
  struct Case {
    int preference;
    int weekDayStart;
    int displayDay;  // of March 2000, before today, Wednesday 8 March
  };
  // A preference outside 0 to 6 is taken modulo 7: 9 becomes 2, so the week shown starts on
  // Tuesday 7 March.
  const Case cases[] = {{1, 1, 6}, {0, 0, 5}, {6, 6, 4}, {9, 2, 7}};
  for (const Case& c : cases) {
    RZPreferences::Instance().SetInteger(kPrefFirstWeekday, c.preference);
    // A new calendar in each round, made after the preference is set, because the preference is
    // read for a new calendar. It lies below the fixture's own, under another id.
    auto* calendar = AddCalendar<AFXCalendarCtrl>(CRect(0, 210, 350, 380), 9208);
    EXPECT_EQ(calendar->GetWeekDayStart(), c.weekDayStart);
    EXPECT_EQ(calendar->GetDate(), RZMakeDate(2000, 3, 8));  // today, from the clock
    EXPECT_EQ(calendar->GetDisplayDate(), RZMakeDate(2000, 3, c.displayDay));
    // Frees the id and the place for the next round's calendar.
    calendar->DestroyWindow();
  }
}

// --- Display date and first day of the week ---

TEST_F(CalendarCtrlTest, TheDisplayDateIsTheFirstDayOfAWeekInTheRange) {
  struct Case {
    long requested;
    long display;
  };
  // A request is cut to its day, limited to the range and then moved back to the first day of its
  // week. The last date, 31 December 2037, is a Thursday, so its week starts on the 27th. The
  // result may itself lie before the range, as the -4 days show.
  const Case cases[] = {
      {kWednesday15March2000 + 13 * 3600, RZMakeDate(2000, 3, 12)},
      {kSunday27February2000, kSunday27February2000},
      {0, -4 * kDay},             // Sunday 28 December 1969: 1 January 1970 is a Thursday
      {-400 * kDay, -4 * kDay},   // before the range: its first week
      {kCalendarLastDate + 90 * kDay, RZMakeDate(2037, 12, 27)},
  };
  for (const Case& c : cases) {
    calendar_->SetDisplayDate(c.requested);
    EXPECT_EQ(calendar_->GetDisplayDate(), c.display) << c.requested;
  }
}

TEST_F(CalendarCtrlTest, ChangingTheDisplayDateRepaintsAndLeavesTheSelectedCellsAsTheyAre) {
  calendar_->SetDisplayDate(kWednesday15March2000);
  calendar_->SelectCell({3, 2});
  // Selecting has already asked for a repaint; clearing that leaves the next IsInvalid to speak
  // for SetDisplayDate alone.
  calendar_->ValidateRect();
  calendar_->SetDisplayDate(kWednesday15March2000 + 7 * kDay);
  EXPECT_TRUE(calendar_->IsInvalid());
  EXPECT_EQ(SelectedCells(), (std::vector<AFXCell>{{3, 2}}));
  // The selection belongs to cells, not to dates. Cell (3, 2) showed 20 March; with the grid now
  // starting on 19 March it shows the 27th, eight days after the start.
  EXPECT_TRUE(calendar_->IsSelected(RZMakeDate(2000, 3, 27)));
  calendar_->ValidateRect();
  // 23 March also falls in the week of Sunday 19 March, so the display date does not change and
  // nothing needs painting.
  calendar_->SetDisplayDate(RZMakeDate(2000, 3, 23));  // the same week
  EXPECT_FALSE(calendar_->IsInvalid());
}

TEST_F(CalendarCtrlTest, ANewFirstDayOfTheWeekRealignsTheGridAndUnselectsEveryCell) {
  calendar_->SetDisplayDate(kWednesday15March2000);  // Sunday 12 March
  calendar_->SelectCell({4, 4});
  calendar_->SetWeekDayStart(1);
  // Sunday 12 March is the last day of a week that starts on Monday, so the grid goes back to the
  // 6th.
  EXPECT_EQ(calendar_->GetDisplayDate(), RZMakeDate(2000, 3, 6));
  EXPECT_FALSE(calendar_->AnyCellSelected());
  calendar_->SelectCell({4, 4});
  calendar_->SetWeekDayStart(8);  // Monday again, taken modulo 7
  EXPECT_EQ(calendar_->GetWeekDayStart(), 1);
  // 8 % 7 = 1 is the start already in use, so nothing is realigned and the selection stays.
  EXPECT_TRUE(calendar_->CellIsSelected({4, 4}));
}

// --- Range ---

TEST_F(CalendarCtrlTest, TheCurrentDateIsADayInTheRange) {
  struct Case {
    long requested;
    long date;
  };
  // The time of day is dropped and the date is held between day 0 and kCalendarLastDate. One
  // second before 1970 gives day 0, not 31 December 1969.
  const Case cases[] = {
      {kWednesday15March2000 + 5000, kWednesday15March2000},
      {-1, 0},
      {-90 * kDay, 0},
      {kCalendarLastDate + 3600, kCalendarLastDate},
      {kCalendarLastDate + 500 * kDay, kCalendarLastDate},
  };
  for (const Case& c : cases) {
    calendar_->SetDate(c.requested);
    EXPECT_EQ(calendar_->GetDate(), c.date) << c.requested;
  }
  EXPECT_TRUE(parent_->notices.empty());  // set by code: nobody is told
}

TEST_F(CalendarCtrlTest, DaysOutsideTheRangeCannotBeChosenAndShowNoNumber) {
  AFXRobot robot;
  struct Case {
    long display;
    AFXCell outside;
    AFXCell inside;
    long insideDate;
  };
  // Both displays start on a Sunday, so column 5 is a Thursday: 1 January 1970 is the first day of
  // the range, 31 December 2037 the last. The cell outside is the direct neighbour, which tests
  // the limit to the day.
  const Case cases[] = {
      {0, {2, 4}, {2, 5}, 0},                                                // 31 Dec 1969, 1 Jan 1970
      {kCalendarLastDate, {2, 6}, {2, 5}, kCalendarLastDate},                // 1 Jan 2038, 31 Dec 2037
  };
  for (const Case& c : cases) {
    calendar_->SetDisplayDate(c.display);
    // A known date well inside the range, so that a click which is wrongly accepted would show as
    // a change.
    calendar_->SetDate(kWednesday15March2000);
    // The click on the inside cell of the round before has left a notice.
    parent_->notices.clear();
    robot.Click(calendar_, RectOf(c.outside).CenterPoint());
    EXPECT_FALSE(calendar_->AnyCellSelected());
    EXPECT_EQ(calendar_->GetDate(), kWednesday15March2000);
    EXPECT_TRUE(parent_->notices.empty());
    // GetDate still computes a date for the cell outside, but Find refuses that date and gives an
    // unset cell, although the grid covers it.
    EXPECT_EQ(calendar_->Find(calendar_->GetDate(c.outside)), AFXCell());

    const AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
    EXPECT_TRUE(TextsIn(list, RectOf(c.outside)).empty());
    EXPECT_EQ(TextsIn(list, RectOf(c.inside)), std::vector<std::string>{RZFormatDate(c.insideDate, "%#d")});

    robot.Click(calendar_, RectOf(c.inside).CenterPoint());
    EXPECT_EQ(calendar_->GetDate(), c.insideDate);
    EXPECT_EQ(SelectedCells(), std::vector<AFXCell>{c.inside});
    // A selection survives a new display date, so without this the next round's check that no cell
    // is selected would fail.
    calendar_->UnselectAllCells();
  }
}

// --- Find, IsSelected and the walk over the days ---

TEST_F(CalendarCtrlTest, FindGivesTheCellOfAShownDate) {
  calendar_->SetDisplayDate(kWednesday15March2000);  // Sunday 12 March to Saturday 22 April
  struct Case {
    long date;
    AFXCell cell;
  };
  // The grid holds 42 days, so 12 March + 41 days = 22 April is the last one shown. 11 March and
  // 23 April are the nearest days without a cell.
  const Case cases[] = {
      {RZMakeDate(2000, 3, 12), {2, 1}},
      {RZMakeDate(2000, 3, 15) + 86399, {2, 4}},  // the last second of the day
      {RZMakeDate(2000, 3, 25), {3, 7}},
      {RZMakeDate(2000, 4, 22), {7, 7}},
      {RZMakeDate(2000, 3, 11), {}},
      {RZMakeDate(2000, 4, 23), {}},
      {-kDay, {}},
  };
  for (const Case& c : cases) {
    const AFXCell found = calendar_->Find(c.date);
    EXPECT_EQ(found, c.cell) << RZFormatDate(c.date, "%#x");
    if (found.IsSet()) {
      // The way back gives the start of the day: 86399 seconds after midnight on 15 March still
      // leads to cell (2, 4), whose date is the 15th at 0:00.
      EXPECT_EQ(calendar_->GetDate(found), AFXDayOf(c.date));
    }
  }
}

TEST_F(CalendarCtrlTest, IsSelectedAsksTheCellOfTheDate) {
  calendar_->SetDisplayDate(kWednesday15March2000);
  calendar_->SelectCell(calendar_->Find(RZMakeDate(2000, 3, 20)));
  EXPECT_TRUE(calendar_->IsSelected(RZMakeDate(2000, 3, 20) + 3600));
  EXPECT_FALSE(calendar_->IsSelected(RZMakeDate(2000, 3, 21)));
  EXPECT_FALSE(calendar_->IsSelected(RZMakeDate(2000, 5, 20)));  // not shown
  calendar_->SetDisplayDate(RZMakeDate(2000, 5, 1));
  // The grid now starts on Sunday 30 April. The selected cell (3, 2) shows 8 May, and 20 March has
  // no cell that could be selected.
  EXPECT_FALSE(calendar_->IsSelected(RZMakeDate(2000, 3, 20)));
}

TEST_F(CalendarCtrlTest, TheWalkOverCellsVisitsTheFortyTwoDaysOnly) {
  std::vector<AFXCell> cells;
  for (AFXCell cell; calendar_->GetNextCell(cell);) cells.push_back(cell);
  // Fatal, because the lines below index into the vector.
  ASSERT_EQ(cells.size(), 42u);
  EXPECT_EQ(cells.front(), AFXCell(2, 1));
  EXPECT_EQ(cells[7], AFXCell(3, 1));
  EXPECT_EQ(cells.back(), AFXCell(7, 7));
  // From any header column the walk goes on to the first day, not to the next header cell.
  AFXCell fromHeader(1, 5);
  EXPECT_TRUE(calendar_->GetNextCell(fromHeader));
  EXPECT_EQ(fromHeader, AFXCell(2, 1));
  AFXCell last(7, 7);
  EXPECT_FALSE(calendar_->GetNextCell(last));
  // At the end the walk leaves the cell as it was, so a caller may still use its last position.
  EXPECT_EQ(last, AFXCell(7, 7));
}

TEST_F(CalendarCtrlTest, SelectedDaysAreWalkedInReadingOrderAndTheHeaderIsNeverSelected) {
  // Chosen out of order and with a header cell among them, so that the result shows both the
  // sorting and the refusal.
  calendar_->SelectCell({5, 2});
  calendar_->SelectCell({1, 3});
  calendar_->SelectCell({2, 7});
  calendar_->SelectCell({7, 1});
  EXPECT_FALSE(calendar_->CellIsSelected({1, 3}));
  EXPECT_EQ(SelectedCells(), (std::vector<AFXCell>{{2, 7}, {5, 2}, {7, 1}}));
  calendar_->UnselectAllCells();
  calendar_->SetDisplayDate(0);  // the first four days lie before 1970
  calendar_->SelectAllCells();
  const std::vector<AFXCell> all = SelectedCells();
  // 42 cells less the four of 28 to 31 December 1969, which cannot be selected. The first one left
  // is (2, 5), 1 January 1970.
  ASSERT_EQ(all.size(), 38u);
  EXPECT_EQ(all.front(), AFXCell(2, 5));
}

// --- Clicks ---

TEST_F(CalendarCtrlTest, AClickChoosesTheDayAloneAndTellsTheOwner) {
  AFXRobot robot;
  calendar_->SetDisplayDate(kWednesday15March2000);
  // Two days selected beforehand, since a plain click has to clear them as well as select its own.
  calendar_->SelectCell({2, 2});
  calendar_->SelectCell({6, 6});
  robot.Click(calendar_, RectOf({4, 3}).CenterPoint());
  EXPECT_EQ(SelectedCells(), std::vector<AFXCell>{AFXCell(4, 3)});
  // Cell (4, 3) lies 16 days after Sunday 12 March.
  EXPECT_EQ(calendar_->GetDate(), RZMakeDate(2000, 3, 28));
  EXPECT_EQ(parent_->notices, (std::vector<RecordingParent::Notice>{{kCalendarId, -999}}));
  EXPECT_EQ(CWnd::GetFocus(), calendar_);
}

TEST_F(CalendarCtrlTest, ClicksOnTheHeaderChooseNothing) {
  AFXRobot robot;
  const long before = calendar_->GetDate();
  robot.Click(calendar_, RectOf({1, 4}).CenterPoint());
  EXPECT_FALSE(calendar_->AnyCellSelected());
  EXPECT_EQ(calendar_->GetDate(), before);
  EXPECT_TRUE(parent_->notices.empty());
}

TEST_F(CalendarCtrlTest, ControlTogglesADayAndShiftSelectsTheDaysFromTheAnchor) {
  AFXRobot robot;
  calendar_->SetDisplayDate(kWednesday15March2000);
  robot.Click(calendar_, RectOf({3, 6}).CenterPoint());
  // Control adds the day to the selection and the same click again takes it out, leaving the
  // others alone.
  robot.Click(calendar_, RectOf({5, 1}).CenterPoint(), MK_CONTROL);
  EXPECT_EQ(SelectedCells(), (std::vector<AFXCell>{{3, 6}, {5, 1}}));
  robot.Click(calendar_, RectOf({5, 1}).CenterPoint(), MK_CONTROL);
  EXPECT_EQ(SelectedCells(), std::vector<AFXCell>{AFXCell(3, 6)});
  // The current date follows the last click even when that click unselected the day.
  EXPECT_EQ(calendar_->GetDate(), calendar_->GetDate({5, 1}));

  // A plain click makes (3, 6) the anchor again for the two Shift clicks that follow.
  robot.Click(calendar_, RectOf({3, 6}).CenterPoint());
  robot.Click(calendar_, RectOf({4, 2}).CenterPoint(), MK_SHIFT);  // across the end of a week
  EXPECT_EQ(SelectedCells(), (std::vector<AFXCell>{{3, 6}, {3, 7}, {4, 1}, {4, 2}}));
  robot.Click(calendar_, RectOf({2, 7}).CenterPoint(), MK_SHIFT);  // backwards from the same anchor
  // The new range replaces the earlier one: (3, 7), (4, 1) and (4, 2) are no longer selected,
  // while the anchor (3, 6) belongs to both.
  EXPECT_EQ(SelectedCells(), (std::vector<AFXCell>{{2, 7}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}));
  EXPECT_EQ(calendar_->GetDate(), RZMakeDate(2000, 3, 18));
  // The click that only unselected a day counts as a choice too.
  EXPECT_EQ(parent_->notices.size(), 6u);  // six choices
}

TEST_F(CalendarCtrlTest, APressOnASelectedDayTriesADragWhenDraggingIsOn) {
  AFXRobot robot;
  auto* calendar = AddCalendar<DragProbeCalendar>(CRect(0, 210, 350, 380), 9208);
  // RectOf asks calendar_, so the point in this second calendar is worked out here.
  const CPoint point = [&] {
    CRect rect;
    calendar->GetLocalCellRect({3, 3}, rect);
    return rect.CenterPoint();
  }();
  struct Case {
    unsigned mode;
    bool enabled;
    bool selected;
    std::size_t drags;
  };
  // A drag needs three things together: the drag source mode, dragging enabled and a press on a
  // selected day. The first case has them all; each of the others lacks one.
  const Case cases[] = {
      {AFXTableControl::kDragSource | AFXTableControl::kDropTarget, true, true, 1},
      {AFXTableControl::kDragSource, true, false, 0},
      {AFXTableControl::kDropTarget, true, true, 0},
      {AFXTableControl::kDragSource | AFXTableControl::kDropTarget, false, true, 0},
  };
  for (const Case& c : cases) {
    calendar->InitDragDrop(c.mode);
    calendar->EnableDrag(c.enabled);
    calendar->UnselectAllCells();
    // Stays selected until the click, which shows afterwards that the release chose (3, 3) alone.
    calendar->SelectCell({2, 1});
    if (c.selected) calendar->SelectCell({3, 3});
    calendar->dragPoints.clear();
    robot.Click(calendar, point);
    EXPECT_EQ(calendar->dragPoints.size(), c.drags) << "mode " << c.mode;
    // No drag started, so the release chose the day.
    EXPECT_TRUE(calendar->CellIsSelected({3, 3}));
    EXPECT_FALSE(calendar->CellIsSelected({2, 1}));
  }
}

// A calendar whose selected days are dragged as a data source of one format, the drag
// beginning once the mouse leaves a square of 5 pixels around the press.
class DraggingCalendar : public AFXCalendarCtrl {
 public:
  static constexpr unsigned kFormat = 0xC124;
  bool StartDrag(CPoint point) override {
    ++drags;
    AFXDataSource source;
    // Only the format is announced, with no data behind it; TakingDropTarget never looks at the
    // data.
    source.DelayRenderData(kFormat);
    CPoint screen = point;
    ClientToScreen(&screen);
    // The press arrives in client coordinates, but the square given to DoDragDrop is in screen
    // coordinates, hence the conversion first.
    const CRect square(screen.x - 5, screen.y - 5, screen.x + 5, screen.y + 5);
    // The flag is set just for the time of DoDragDrop, which returns once the drag is over.
    SetDragging(true);
    const DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &square);
    SetDragging(false);
    // No effect means that nothing was dropped, and the control then treats the press as a click.
    return effect != DROPEFFECT_NONE;
  }
  int drags = 0;
};

// Takes every drop on the window it is registered for.
class TakingDropTarget : public AFXDropTarget {
 public:
  bool DragOver(AFXDataObject* /*data*/, CPoint /*point*/) override { return true; }
  void DragLeave() override {}
  // The count is at least 1, so each drop is reported as taken, and tests can read how many there
  // were.
  int Drop(AFXDataObject* /*data*/, DROPEFFECT /*effect*/, CPoint /*point*/) override { return ++drops; }
  int drops = 0;
};

class CalendarDragTest : public CalendarCtrlTest {
 protected:
  void SetUp() override {
    CalendarCtrlTest::SetUp();
    // The base class has already made a plain calendar. The dragging one takes its place with the
    // same id and rectangle, and calendar_ is pointed at it so that RectOf, SelectedCells and the
    // expected notices work unchanged.
    calendar_->DestroyWindow();
    dragging_ = AddCalendar<DraggingCalendar>(CRect(0, 0, 700, 206));
    calendar_ = dragging_;
    calendar_->InitDragDrop(AFXTableControl::kDragSource | AFXTableControl::kDropTarget);
    calendar_->SetDisplayDate(kWednesday15March2000);
    // Two days, 21 and 22 March, so that a click, which leaves one, can be told from a drag, which
    // leaves both.
    calendar_->SelectCell({3, 3});
    calendar_->SelectCell({3, 4});
    // The target belongs to the parent, so it takes drops beside the calendar.
    ASSERT_TRUE(target_.Register(parent_.get()));
  }

  DraggingCalendar* dragging_ = nullptr;
  TakingDropTarget target_;
};

TEST_F(CalendarDragTest, AClickOnASelectedDayChoosesItOnce) {
  AFXRobot robot;
  robot.Click(calendar_, RectOf({3, 3}).CenterPoint());  // the release is queued before the drag
  // The drag did start, but with the release already waiting the mouse never left the square. The
  // press ends as one ordinary click: one day, one notice.
  EXPECT_EQ(dragging_->drags, 1);
  EXPECT_EQ(SelectedCells(), std::vector<AFXCell>{AFXCell(3, 3)});
  EXPECT_EQ(parent_->notices, (std::vector<RecordingParent::Notice>{{kCalendarId, -999}}));
}

TEST_F(CalendarDragTest, ADropInsideTheStartSquareIsAClick) {
  AFXRobot robot;
  const CPoint press = RectOf({3, 4}).CenterPoint();
  // The script is laid down before the press, because the whole drag runs inside the call that
  // starts it. 3 and 2 pixels stay within the 5 of the square.
  robot.ExpectDrag().MoveTo(calendar_, CPoint(press.x + 3, press.y - 2)).Drop();
  robot.DragFrom(calendar_, press);
  EXPECT_EQ(robot.GetDrags().size(), 1u);
  // The drag was asked for but never reached a target, so it counts as a click on 22 March.
  EXPECT_EQ(target_.drops, 0);
  EXPECT_EQ(SelectedCells(), std::vector<AFXCell>{AFXCell(3, 4)});
  EXPECT_EQ(calendar_->GetDate(), RZMakeDate(2000, 3, 22));
  EXPECT_EQ(parent_->notices.size(), 1u);
}

TEST_F(CalendarDragTest, ADragThatDropsLeavesTheSelectionAndTellsNobody) {
  AFXRobot robot;
  const long before = calendar_->GetDate();
  // x = 750 is right of the calendar's 700 pixels and y = 300 is below its 206, so the drop lands
  // on the parent's target.
  robot.ExpectDrag().MoveTo(parent_.get(), CPoint(750, 300)).Drop();
  robot.DragFrom(calendar_, RectOf({3, 3}).CenterPoint());
  EXPECT_EQ(target_.drops, 1);
  EXPECT_FALSE(calendar_->IsDragging());
  // A drag that succeeded must not also act as a click: both days stay selected, the date stays
  // and no notice goes out.
  EXPECT_EQ(SelectedCells(), (std::vector<AFXCell>{{3, 3}, {3, 4}}));
  EXPECT_EQ(calendar_->GetDate(), before);
  EXPECT_TRUE(parent_->notices.empty());
}

// --- Drawing ---

TEST_F(CalendarCtrlTest, DaysShowTheirNumberInTheColoursOfTheirMonth) {
  UseTestColors(calendar_);
  calendar_->SetDisplayDate(kSunday27February2000);
  calendar_->SelectCell({3, 5});  // Thursday 9 March
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
  struct Case {
    AFXCell cell;
    const char* number;
    int back;
    int text;
  };
  // Months count from 0 here, so February (1) and April (3) are odd and March (2) is even. Today,
  // 8 March, is the cell before the selected one and is left to a test of its own.
  const Case cases[] = {
      {{2, 1}, "27", kCalColorOddMonth, kCalColorOddMonthText},    // February: month 1
      {{2, 4}, "1", kCalColorEvenMonth, kCalColorEvenMonthText},   // March: month 2
      {{3, 5}, "9", kCalColorSelected, kCalColorSelectedText},
      {{7, 7}, "8", kCalColorOddMonth, kCalColorOddMonthText},     // 8 April
  };
  for (const Case& c : cases) {
    const CRect rect = RectOf(c.cell);
    EXPECT_TRUE(HasFill(list, TestColor(c.back), rect)) << c.number;
    EXPECT_TRUE(list.HasText(c.number, TestColor(c.text), rect)) << c.number << "\n" << list.DescribeTexts();
    EXPECT_EQ(TextsIn(list, rect), std::vector<std::string>{c.number});
    // The grid line is the lowest pixel row of the cell.
    const CRect bottomLine(rect.left, rect.bottom - 1, rect.right, rect.bottom);
    EXPECT_TRUE(HasFill(list, TestColor(kCalColorGrid), bottomLine)) << c.number;
  }
}

TEST_F(CalendarCtrlTest, TheHeaderShowsTheWeekDayNamesInItsColours) {
  UseTestColors(calendar_);
  // Weeks from Monday on, so column 1 must show "lundi" and column 7 "dimanche".
  calendar_->SetWeekDayStart(1);
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
  const char* names[7] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
  for (unsigned col = 1; col <= 7; ++col) {
    const CRect rect = RectOf({1, col});
    EXPECT_TRUE(HasFill(list, TestColor(kCalColorHeader), rect));
    EXPECT_TRUE(list.HasText(names[col - 1], TestColor(kCalColorHeaderText), rect)) << list.DescribeTexts();
  }
}

TEST_F(CalendarCtrlTest, NarrowColumnsShowShorterWeekDayNames) {
  const AFXWeekDayNames& names = calendar_->GetWeekDayNames();
  for (int form = 0; form < AFXWeekDayNames::kFormCount; ++form) {
    // Just wide enough for this form with the 4 pixels of margin. Seven times that width gives
    // equal columns with no remainder: a name of 60 pixels needs columns of 64 and a window of
    // 448.
    const int colWidth = names.GetWidth(form) + 4;
    calendar_->MoveWindow(CRect(0, 0, 7 * colWidth, 206));
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
    const int wednesday = 3;  // column 4 with weeks starting on Sunday
    EXPECT_EQ(TextsIn(list, RectOf({1, 4})), std::vector<std::string>{names.GetName(form, wednesday)})
        << "form " << form;
  }
}

TEST_F(CalendarCtrlTest, TodayIsMarkedWithTheTodayColours) {
  UseTestColors(calendar_);
  struct Case {
    long now;
    long offset;
    int today;  // day of March 2000
  };
  // The offset is subtracted from the clock: 2:00 less 5 hours is 21:00 on the 7th, and 23:00 less
  // -3 hours is 2:00 on the 9th.
  const Case cases[] = {
      {RZMakeDate(2000, 3, 8) + 10 * 3600, 0, 8},
      {RZMakeDate(2000, 3, 8) + 2 * 3600, 5 * 3600, 7},    // west of Greenwich: still the 7th there
      {RZMakeDate(2000, 3, 8) + 23 * 3600, -3 * 3600, 9},  // east: already the 9th
  };
  calendar_->SetDisplayDate(kSunday27February2000);
  for (const Case& c : cases) {
    SetNow(c.now);
    RZClock::Instance().SetTimeZoneOffset(c.offset);
    EXPECT_EQ(calendar_->GetToday(), RZMakeDate(2000, 3, c.today));
    const AFXCell todayCell = calendar_->Find(RZMakeDate(2000, 3, c.today));
    const AFXCell otherCell = calendar_->Find(RZMakeDate(2000, 3, c.today + 1));
    AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
    const std::string number = std::to_string(c.today);
    EXPECT_TRUE(HasFill(list, TestColor(kCalColorToday), RectOf(todayCell)));
    EXPECT_TRUE(list.HasText(number, TestColor(kCalColorTodayText), RectOf(todayCell)));
    // The day after today keeps the colour of March, so the mark covers one cell only; the count
    // below confirms it.
    EXPECT_TRUE(HasFill(list, TestColor(kCalColorEvenMonth), RectOf(otherCell)));
    EXPECT_EQ(list.FindFills(TestColor(kCalColorToday)).size(), 1u);

    calendar_->SelectCell(todayCell);  // selected, today keeps its text colour
    list = AFXWindowPainter::Snapshot(*calendar_);
    // The selection wins over today for the background but not for the number.
    EXPECT_TRUE(HasFill(list, TestColor(kCalColorSelected), RectOf(todayCell)));
    EXPECT_TRUE(list.HasText(number, TestColor(kCalColorTodayText), RectOf(todayCell)));
    // Needed for the next round: the first selects the 8th, which is the second round's neighbour
    // of today and must then show the plain colour of March.
    calendar_->UnselectAllCells();
  }
}

TEST_F(CalendarCtrlTest, TheDropTargetIsTheDayUnderThePointUntilTheMarkIsTakenAway) {
  UseTestColors(calendar_);
  calendar_->SetDisplayDate(kWednesday15March2000);
  const COLORREF frame = TestColor(kCalColorDropFrame);
  // Finds the marked cells by painting: one snapshot, then a look for a fill of the frame colour
  // on the top pixel row of each day.
  const auto framedCells = [&] {
    std::vector<AFXCell> cells;
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*calendar_);
    for (AFXCell cell; calendar_->GetNextCell(cell);) {
      const CRect rect = RectOf(cell);
      const CRect top(rect.left, rect.top, rect.right, rect.top + 1);
      if (HasFill(list, frame, top)) cells.push_back(cell);
    }
    return cells;
  };
  EXPECT_TRUE(framedCells().empty());
  calendar_->DrawInsertionPoint(RectOf({4, 4}).CenterPoint(), 1);
  EXPECT_EQ(framedCells(), std::vector<AFXCell>{AFXCell(4, 4)});
  // Marking a second day also takes the frame off the first, so at most one is framed.
  calendar_->DrawInsertionPoint(RectOf({5, 2}).CenterPoint(), 1);
  EXPECT_EQ(framedCells(), std::vector<AFXCell>{AFXCell(5, 2)});
  calendar_->DrawInsertionPoint(RectOf({1, 2}).CenterPoint(), 1);  // the header takes no drop
  EXPECT_TRUE(framedCells().empty());
  // Marked again, because the header has just cleared the frame and the 0 below needs one to take
  // away.
  calendar_->DrawInsertionPoint(RectOf({5, 2}).CenterPoint(), 1);
  calendar_->DrawInsertionPoint(RectOf({5, 2}).CenterPoint(), 0);
  EXPECT_TRUE(framedCells().empty());
}

TEST_F(CalendarCtrlTest, DataDraggedOverADayMarksItUntilItLeavesOrDrops) {
  UseTestColors(calendar_);
  calendar_->SetDisplayDate(0);  // row 2 begins with four days before 1970
  calendar_->InitDragDrop(AFXTableControl::kDropTarget);
  constexpr unsigned kFormat = 0xC123;
  calendar_->SetDragFormat(kFormat);
  // Declared before `data`, which is attached to it, so the source is destroyed last.
  AFXDataSource source;
  source.DelayRenderData(kFormat);
  AFXDataObject data;
  data.Attach(&source);
  const auto framed = [&](const AFXCell& cell) {
    const CRect rect = RectOf(cell);
    return HasFill(AFXWindowPainter::Snapshot(*calendar_), TestColor(kCalColorDropFrame),
                   CRect(rect.left, rect.top, rect.right, rect.top + 1));
  };
  struct Case {
    AFXCell cell;
    bool taken;
  };
  // The header and 29 December 1969 refuse the data and get no frame; 1 January 1970 in (2, 5),
  // the first day of the range, takes it. That cell comes last so that DragLeave has a frame to
  // remove.
  const Case cases[] = {{{3, 3}, true}, {{1, 3}, false}, {{2, 2}, false}, {{2, 5}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(calendar_->DragOver(&data, RectOf(c.cell).CenterPoint()), c.taken) << c.cell.row << "," << c.cell.col;
    EXPECT_EQ(framed(c.cell), c.taken);
  }
  calendar_->DragLeave();
  EXPECT_FALSE(framed({2, 5}));
  calendar_->DragOver(&data, RectOf({6, 6}).CenterPoint());
  EXPECT_TRUE(framed({6, 6}));
  // A drop has to clear the frame itself, as no DragLeave comes after it here.
  calendar_->Drop(&data, DROPEFFECT_COPY, RectOf({6, 6}).CenterPoint());
  EXPECT_FALSE(framed({6, 6}));
}

// --- Layout ---

TEST_F(CalendarCtrlTest, SixEqualWeeksAndSevenColumnsShareTheWindow) {
  const int lineHeight = AFXFontMetrics::Current().GetMetrics(calendar_->GetFont()).tmHeight;
  calendar_->MoveWindow(CRect(0, 0, 701, 200));
  // The division rounds down and the header takes the rest. With a line height of 17, 183 / 6 =
  // 30, so the header gets 200 - 180 = 20 pixels, never less than one line.
  const int weekHeight = (200 - lineHeight) / 6;
  EXPECT_EQ(calendar_->GetRowHeight(1), 200 - 6 * weekHeight);
  for (unsigned row = 2; row <= 7; ++row) EXPECT_EQ(calendar_->GetRowHeight(row), weekHeight);
  for (unsigned col = 1; col <= 6; ++col) EXPECT_EQ(calendar_->GetColWidth(col), 100);
  // 701 = 7 * 100 + 1, and the last column takes the pixel left over.
  EXPECT_EQ(calendar_->GetColWidth(7), 101);
  EXPECT_EQ(calendar_->GetTableHeight(), 200);
  AFXCell cell;
  // The bottom right pixel. Column 7 covers x from 600 to 700, so no strip of the window is left
  // without a cell.
  EXPECT_TRUE(calendar_->GetCellHitBy(CPoint(700, 199), cell));
  EXPECT_EQ(cell, AFXCell(7, 7));
}

}  // namespace
