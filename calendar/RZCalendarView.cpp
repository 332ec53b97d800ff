/*
 * Draws a grid of calendar days and runs the commands that work on them: servings, page design,
 * publishing and adding to a shopping list. OnCreate makes the fonts that DrawCell later selects;
 * each cell is painted from its date, its day's course summary and whether it is selected or under
 * a drag. For page design and publishing, FillMenuSelection turns the service dates into one
 * section a day, with the recipes of all those days gathered in an optional appendix, and
 * RunOnMenuSelection hands the result to the service named by a verb.
 */
#include "calendar/RZCalendarView.h"

#include "host/model/RZCalendar.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/dialogs/RZAddToParameters.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZDateParts.h"
#include "resources/CalendarResources.h"
#include "selection/RZMenuSelection.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZAddToProtocol.h"
#include "services/RZRunService.h"
#include "servings/RZRecipeScaling.h"
#include "servings/RZServingsChoice.h"

namespace {

constexpr unsigned kDayTextFlags = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX;
// DT_NOPREFIX makes an ampersand in a course name appear as such instead of underlining the next
// letter.
constexpr unsigned kCourseFlags = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
// The day-number strip is the day text's height and this much more.
constexpr int kStripPadding = 6;

}  // namespace

RZCalendarView::RZCalendarView() {
  UseMealsColors(0xe3ecf1);
  SetDisplayDate(GetDate());
  SetContextMenuId(kCalendarViewMenu);
}

int RZCalendarView::OnCreate(const AFXCreateParams& params) {
  // When the base fails, creation ends here, before drag and drop and the fonts are set up.
  if (RZMealsCalendar::OnCreate(params) == -1) return -1;
  InitDragDrop(kDragSource | kDropTarget);
  displayFont_ = CFont(RZPreferences::Instance().GetFont(kPrefDisplayFont));
  smallFont_ = CFont::SmallFonts();
  // Derived from displayFont_, so it has to follow that assignment.
  boldFont_ = displayFont_.WithWeight(700);
  return 0;
}

// --- Drawing ---

std::string RZCalendarView::DayText(const AFXCell& cell, long date) const {
  // The first of a month in universal time, as every date is.
  const bool withMonth =
      (cell.col == 1 && (cell.row == kFirstWeekRow || cell.row == kRowCount)) || RZSplitDate(date).day == 1;
  // The month is named in the first cell of the first week and of the last row, and on the first
  // of a month, so 1 March shows month and day while 2 March inside the grid shows just 2.
  return RZFormatDate(date, withMonth ? "%b %#d" : "%#d");
}

void RZCalendarView::DrawLines(CDC& dc, const AFXCell& cell, const CRect& rect) const {
  dc.SelectObject(gridLinePen_);
  // Cells share their edges: each draws its own bottom and right line, and only the first week
  // adds a top line and only column 1 a left one.
  if (cell.row == kFirstWeekRow) {
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
  }
  dc.MoveTo(rect.left, rect.bottom - 1);
  dc.LineTo(rect.right, rect.bottom - 1);
  dc.SelectObject(gridColumnPen_);
  dc.MoveTo(rect.right - 1, rect.top);
  dc.LineTo(rect.right - 1, rect.bottom);
  if (cell.col == 1) {
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.left, rect.bottom);
  }
  // The highlight runs one pixel inside the cell, along the top and down the left side.
  dc.SelectObject(highlightPen_);
  dc.MoveTo(rect.right - 2, rect.top + 1);
  dc.LineTo(rect.left + 1, rect.top + 1);
  dc.LineTo(rect.left + 1, rect.bottom - 1);
}

void RZCalendarView::DrawFrame(CDC& dc, const CRect& rect, const CPen& outer, const CPen& shadow) const {
  // The frame stops short of the grid lines that DrawLines puts on the last pixel row and column.
  // In a cell from 0 to 100 the grid line is at 99, the frame at 98 and its shadow at 97.
  const int right = rect.right - 2;
  const int bottom = rect.bottom - 2;
  dc.SelectObject(outer);
  dc.MoveTo(rect.left, rect.top);
  dc.LineTo(right, rect.top);
  dc.LineTo(right, bottom);
  dc.LineTo(rect.left, bottom);
  dc.LineTo(rect.left, rect.top);
  dc.SelectObject(shadow);
  dc.MoveTo(right - 1, rect.top + 1);
  dc.LineTo(right - 1, bottom - 1);
  dc.LineTo(rect.left, bottom - 1);
}

void RZCalendarView::DrawEmbossed(CDC& dc, const std::string& text, const CRect& rect, unsigned flags,
                                  COLORREF color) const {
  // The light copy goes one pixel right and down and is drawn first; in the other order it would
  // cover the text.
  CRect light = rect;
  light.OffsetRect(1, 1);
  dc.SetTextColor(kHighlightColor);
  dc.DrawText(text, light, flags);
  dc.SetTextColor(color);
  dc.DrawText(text, rect, flags);
}

void RZCalendarView::DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) {
  if (pastRows) {
    dc.FillRect(rect, CBrush(GetColors()[kCalColorBackground]));
    return;
  }
  if (cell.row == kHeaderRow) {
    // The header row has no date, so it is left to the control's own drawing.
    AFXCalendarCtrl::DrawCell(dc, cell, rect, pastRows);
    return;
  }
  const long date = GetDate(cell);
  // A date outside the calendars' range gets no number, but its cell is still drawn.
  const bool inRange = AFXIsCalendarDate(date);
  const std::string dayText = inRange ? DayText(cell, date) : std::string();
  const AFXPtrLock<RZDay> day = GetDayWithMeals(date);
  const bool hasMeals = day != nullptr;
  const std::array<int, 8> summary = hasMeals ? day->GetMenuSummary() : std::array<int, 8>{};

  // A cell without a number is measured with "0", so that its strip still has the height of a line
  // of text.
  const int dayTextHeight = dc.GetTextExtent(dayText.empty() ? std::string("0") : dayText).cy;
  // The pen and font found here are put back at the end, since the drawing below selects several
  // others.
  const CPen previousPen = dc.SelectObject(gridLinePen_);
  const CFont previousFont = dc.SelectObject(hasMeals ? boldFont_ : displayFont_);
  DrawLines(dc, cell, rect);
  const COLORREF textColor = date == GetToday() ? kTodayTextColor : RGB(0, 0, 0);
  dc.SetBkMode(TRANSPARENT);

  const bool selected = CellIsSelected(cell);
  // A selected cell keeps its selected look even while something is dragged over it.
  const bool dropTarget = !selected && cell == GetDropCell();
  CRect textRect(rect.left + 2, rect.top + 1, rect.right, rect.bottom);
  // With the cell's top at 0 and text 13 high, the strip ends at 19, or at 18 for a drop target.
  int stripBottom = rect.top + dayTextHeight + kStripPadding;
  if (selected) {
    DrawFrame(dc, rect, selectedOuterPen_, selectedShadowPen_);
    dc.FillRect(CRect(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2), selectedBrush_);
    textRect = CRect(rect.left + 4, rect.top + 4, rect.right - 7, rect.bottom - 5);
    DrawEmbossed(dc, dayText, textRect, kDayTextFlags, textColor);
  } else {
    if (dropTarget) {
      DrawFrame(dc, rect, dropOuterPen_, dropShadowPen_);
      textRect.right -= 2;
      textRect.bottom -= 2;
      --stripBottom;
    }
    // The insets spare the lines already drawn: in a cell from 0 to 100 the fill starts at 2,
    // after the highlight, and ends before 99, the grid line. For a drop target it ends before 97,
    // where the frame's shadow runs.
    const CRect inside(rect.left + 2, rect.top + 2, rect.right - (dropTarget ? 3 : 1),
                       rect.bottom - (dropTarget ? 3 : 1));
    dc.FillRect(CRect(inside.left, stripBottom, inside.right, inside.bottom), bodyBrush_);
    dc.FillRect(CRect(inside.left, inside.top, inside.right, stripBottom), stripBrush_);
    CRect numberRect = textRect;
    numberRect.right -= 2;
    if (dropTarget) {
      DrawEmbossed(dc, dayText, numberRect, kDayTextFlags, textColor);
    } else {
      dc.SetTextColor(textColor);
      dc.DrawText(dayText, numberRect, kDayTextFlags);
    }
  }

  dc.SelectObject(smallFont_);
  if (hasMeals) {
    dc.SetTextColor(RGB(0, 0, 0));
    CRect line(textRect.left, stripBottom, textRect.right, rect.bottom);
    for (std::size_t entry = 0; entry < summary.size(); ++entry) {
      // Courses without meals, and below those without a name, are skipped before the line moves
      // down, so they leave no gap.
      if (summary[entry] <= 0) continue;
      const char* name = GetCourseName(RZDay::SummaryCourse(entry));
      if (name == nullptr) continue;
      int height = 0;
      // DrawEmbossed returns no height, so it is measured separately here; DrawText in the other
      // branch returns its own.
      if (selected || dropTarget) {
        DrawEmbossed(dc, name, line, kCourseFlags, RGB(0, 0, 0));
        height = dc.GetTextExtent(name).cy;
      } else {
        height = dc.DrawText(name, line, kCourseFlags);
      }
      // The cast drops the fraction, so each line moves by whole pixels.
      line.top += static_cast<int>(height * kCourseLineSpacing);
    }
  }
  dc.SelectObject(previousPen);
  dc.SelectObject(previousFont);
}

// --- Mouse ---

bool RZCalendarView::OnMouseWheel(unsigned /*flags*/, int delta, CPoint /*screenPoint*/) {
  // The view does not change the period itself: its parent gets the command, the previous period
  // for a positive delta and the next otherwise. The wheel counts as handled even without a
  // parent.
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(AFXMessage::Command(delta > 0 ? kCmdPreviousPeriod : kCmdNextPeriod));
  }
  return true;
}

// --- Servings ---

void RZCalendarView::OnSetServings() {
  const std::optional<RZServingsChoice> choice = RZServingsChoice::Ask(this);
  RZCalendar* calendar = GetCalendar();
  if (!choice || calendar == nullptr) return;
  // The person is asked once and the choice goes to every service date; observers get a single
  // notice after the last day.
  for (long date : GetServiceDates()) choice->ApplyTo(*calendar->GetDay(date));
  SendChangeNotice();
}

void RZCalendarView::OnUpdateSetServings(AFXCmdUI* cmdUI) { cmdUI->Enable(!GetServiceDates().empty()); }

const AFXCommandMap* RZCalendarView::GetCommandMap() const {
  // Built on the first call and shared by all views. It starts from the base class's map, so the
  // commands handled there keep working.
  static const AFXCommandTable<RZCalendarView> table =
      AFXCommandTable<RZCalendarView>(RZMealsCalendar::GetCommandMap())
          .On(kCmdSetDayServings, &RZCalendarView::OnSetServings)
          .OnUpdate(kCmdSetDayServings, &RZCalendarView::OnUpdateSetServings);
  return &table;
}

// --- The host's services ---

void RZCalendarView::FillMenuSelection(RZMenuSelection* selection) {
  RZCalendar* calendar = GetCalendar();
  if (selection == nullptr || calendar == nullptr) return;
  auto* appendix = dynamic_cast<RZSimpleSelection*>(selection->GetAppendixSelection());
  RTCRCPtr<RZPersistentReferenceSectionList> recipes;
  if (appendix != nullptr) {
    appendix->SetObjectType(kAppendixRecipes);
    // One section collects the recipes of all the days, which is why it is made before the loop
    // and added after it. Without an appendix it stays null, and the loop then gathers no recipes.
    recipes = new RZPersistentReferenceSectionList(AFXPtrLock<RZRTCObject>());
  }
  for (long date : GetServiceDates()) {
    AFXPtrLock<RZDay> day = calendar->GetDay(date);
    if (recipes) {
      for (int i = 0; i < day->GetMenuCount(); ++i) RZAddScaledRecipes(*day->GetMenu(i), *recipes);
    }
    RTCRCPtr<RZRTCObjectSectionList> section = new RZRTCObjectSectionList(AFXPtrLock<RZRTCObject>(day.Get()));
    section->SetTitle(RZFormatDate(day->GetDate(), "%A, %d %B, %Y"));
    section->Add(AFXPtrLock<RZRTCObject>(day.Get()), 0, 0);
    selection->AddSection(section);
  }
  if (recipes) appendix->AddSection(recipes);
}

AFXPtrLock<RZSelection> RZCalendarView::MakeMenuSelection(bool withAppendix) {
  AFXPtrLock<RZRTCObject> owner(GetCalendar());
  auto* made = new RZMenuSelection(owner);
  // The selection lives while this lock holds it, and while a service holds it.
  AFXPtrLock<RZSelection> selection = made;
  // The appendix must be in place before FillMenuSelection runs, since that is where it looks for
  // one.
  if (withAppendix) made->SetAppendixSelection(new RZSimpleSelection(owner));
  made->SetObjectType(kMealplanTag);
  FillMenuSelection(made);
  return selection;
}

// Only the number of objects matters here, so the selection is built without an appendix and no
// recipes are gathered.
int RZCalendarView::CanPageDesign() { return MakeMenuSelection(false)->GetObjectCount() != 0 ? 1 : 0; }
int RZCalendarView::CanPublish() { return CanPageDesign(); }

void RZCalendarView::RunOnMenuSelection(const char* verb) {
  AFXPtrLock<RZSelection> selection = MakeMenuSelection(true);
  // With no days to work on, no service is started.
  if (selection->GetObjectCount() == 0) return;
  if (RZServiceHandle service = RunService(this, selection, verb)) service->Perform(0);
}

void RZCalendarView::PageDesign() { RunOnMenuSelection(vPageDesign); }

void RZCalendarView::Publish() {
  // A preference other than 0 chooses vPublish, and 0 chooses vPublishModal.
  RunOnMenuSelection(RZPreferences::Instance().GetInteger(kPrefPublishing) != 0 ? vPublish : vPublishModal);
}

int RZCalendarView::CanAddTo() { return GetServiceDates().empty() ? 0 : 1; }

int RZCalendarView::AddTo(RZAddToParameters* params) {
  RZAddToProtocol addTo(GetCalendar(), params, this);
  // The selection is filled by the function passed in, and the last argument is a bit set holding
  // only kAddToShoppingList. The answer is 1 whatever comes of the question.
  addTo.AskAndRun(
      [this](RZSimpleSelection& selection) {
        selection.SetObjectType(kMealplanTag);
        FillSelection(selection);
      },
      1 << kAddToShoppingList);
  return 1;
}

void RZCalendarView::AddToShoppingList() {
  auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(GetCalendar()));
  AFXPtrLock<RZSelection> selection = made;
  made->SetObjectType(kMealplanTag);
  FillSelection(*made);
  // Unlike AddTo, this goes straight to the vAddSList service without a question, so an empty
  // selection has to be stopped here.
  if (made->GetObjectCount() == 0) return;
  if (RZServiceHandle service = RunService(this, selection, vAddSList)) {
    // The reference is passed as default-made: this view names no particular list.
    RZPersistentReference target;
    service->InvokeWithTarget(&target, 0);
  }
}
