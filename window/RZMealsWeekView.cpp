/*
 * Answers the Meals window's requests through the editor's own operations and its table, where the
 * tag kDayplan tells a day's row from the others. Without a table the row operations change
 * nothing and no day counts as selected.
 */
#include "window/RZMealsWeekView.h"

#include "host/model/RZCalendar.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "plan/RZListTable.h"

RZMealsWeekView::RZMealsWeekView(CWnd* parent, RZCalendarOwner* calendar) : RZWeekViewDlg(parent), picker_(calendar) {
  SetDayPicker(&picker_);
}

int RZMealsWeekView::SetPlan(RZPlanner* plan) {
  if (OpenDocument(plan) == 0) {
    return 0;
  }
  // The mode changes only after the editor has taken the plan, so a refusal leaves it alone.
  SetCalendarMode(false);
  return 1;
}

int RZMealsWeekView::SetCalendar(RZCalendar* calendar) { return OpenDocument(calendar); }

void RZMealsWeekView::RefreshDays() {
  if (RZListTable* table = GetTable()) table->FillRows();
}

void RZMealsWeekView::SelectDay(unsigned index) {
  RZListTable* table = GetTable();
  if (table == nullptr) return;
  unsigned seen = 0;
  for (unsigned row = 1; row <= table->GetRowCount(); ++row) {
    // Only day rows advance seen: with days at rows 1 and 5, index 1 passes row 1 (seen 0) and
    // stops at row 5.
    if (table->GetRowObjectTag(AFXCell(row, 1)) != kDayplan || seen++ != index) continue;
    table->UnselectAllCells();
    table->SelectRow(row, true);
    // A day below or above what the table shows comes to its top.
    CRect place;
    table->GetLocalCellRect(AFXCell(row, 1), place);
    if (place.top < 0 || place.bottom > table->GetClientRect().bottom) table->ScrollToDay(index + 1);
    return;
  }
}

RZMealsWeekView::Sections RZMealsWeekView::GetSelectedDays() {
  std::vector<AFXPtrLock<RZDay>> days;
  if (RZListTable* table = GetTable()) {
    for (AFXCell cell; table->GetNextSelectedRow(cell);) {
      if (table->GetRowObjectTag(cell) == kDayplan) {
        days.emplace_back(dynamic_cast<RZDay*>(table->GetRowObject(cell).Get()));
      }
    }
  }
  // No selected day gives no section at all, rather than one empty section.
  return days.empty() ? Sections() : Sections{days};
}
