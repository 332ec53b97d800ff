// The Meals window's editing commands on the meal-plan editor: each runs on the meal-plan
// table, with the table's own enabling; the insertion commands are enabled only while the
// table has the keyboard focus. The menu or plan the Meals window shows is added through the
// table too.
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXStandardIds.h"
#include "plan/RZListTable.h"
#include "plan/RZWeekViewDlg.h"
#include "table/RZTableCommandRelay.h"

namespace {

// Lets each test below compute its result, show it on the command's menu item or button, and
// return it in one expression. cmdUI is null when a command method runs the test itself.
bool Answer(AFXCmdUI* cmdUI, bool enabled) { return RZTableCommandRelay::Answer(cmdUI, enabled); }

}  // namespace

bool RZWeekViewDlg::CanInsertNewDay(AFXCmdUI* cmdUI) {
  // The table is checked for null before it is used. The focus must be on the table window itself:
  // a child control of the table that holds the focus does not count.
  return Answer(cmdUI, table_ != nullptr && CWnd::GetFocus() == table_ && table_->CanInsertDay());
}

void RZWeekViewDlg::InsertNewDay() {
  // Repeats the test without a cmdUI, so a command that arrives after the focus has moved does
  // nothing. A true answer also proves that table_ is not null.
  if (CanInsertNewDay()) table_->InsertDay();
}

bool RZWeekViewDlg::CanInsertMeal(int course, AFXCmdUI* cmdUI) {
  // Only the eight courses have an insertion command.
  const bool known = course >= 1 && course <= kCourseCount;
  // The range check comes first, so a course such as 0 or 9 is answered with false and never
  // reaches the table.
  return Answer(cmdUI, known && table_ != nullptr && CWnd::GetFocus() == table_ && table_->CanInsertMeal(course));
}

void RZWeekViewDlg::InsertMeal(int course) {
  if (CanInsertMeal(course)) table_->InsertMeal(course);
}

// Needs no keyboard focus, unlike the insertion commands, because the command comes from the Meals
// window. A missing table or menu counts as nothing added.
bool RZWeekViewDlg::AddMenu(RZMenu* menu) { return table_ != nullptr && menu != nullptr && table_->AddMenuToDay(*menu); }

bool RZWeekViewDlg::AddPlan(RZPlanner* plan) { return table_ != nullptr && plan != nullptr && table_->AddPlanAtDay(*plan); }

void RZWeekViewDlg::SetDayPicker(RZDayPicker* picker) {
  // Stored even while there is no table. The pointer is a plain one, so the picker must stay alive
  // as long as this window or the table may ask it.
  dayPicker_ = picker;
  if (table_ != nullptr) table_->SetDayPicker(picker);
}

void RZWeekViewDlg::SelectAll(bool select) {
  if (table_ != nullptr) {
    select ? table_->SelectAllCells() : table_->UnselectAllCells();
  }
}

void RZWeekViewDlg::InsertLine() {
  if (table_ != nullptr) table_->InsertLineAtCell();
}

void RZWeekViewDlg::DeleteLines() {
  if (table_ != nullptr) table_->DeleteSelectedLines();
}

void RZWeekViewDlg::EmbedRecipe() {
  if (table_ != nullptr) table_->EmbedRecipe();
}

// Copy and Cut go to the table as command ids, not as method calls. The table pointer is handed
// over unchecked, so the relay has to cope with null.
void RZWeekViewDlg::Copy() { RZTableCommandRelay::Run(table_, kCmdEditCopy); }
void RZWeekViewDlg::Cut() { RZTableCommandRelay::Run(table_, kCmdEditCut); }

void RZWeekViewDlg::ClearLines() {
  if (table_ != nullptr) table_->Clear();
}

bool RZWeekViewDlg::CanInsertLine(AFXCmdUI* cmdUI) {
  return RZTableCommandRelay::Can(table_, RZListTableBase::kCmdInsertLine, cmdUI);
}

bool RZWeekViewDlg::CanDeleteLines(AFXCmdUI* cmdUI) {
  // Without a table the answer still goes through Answer, so that the command's item is set to
  // disabled and not left in its earlier state.
  return table_ != nullptr ? table_->CanActOnSelection(cmdUI) : Answer(cmdUI, false);
}

bool RZWeekViewDlg::CanClearLines(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanClearSelection(cmdUI) : Answer(cmdUI, false);
}

bool RZWeekViewDlg::CanCopy(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanCopy(cmdUI) : Answer(cmdUI, false);
}

bool RZWeekViewDlg::CanEmbedRecipe(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanEmbedRecipe(cmdUI) : Answer(cmdUI, false);
}

std::string RZWeekViewDlg::GetCourseName(int course) const {
  // A course the table has no name for gives the same empty string as a missing table, so callers
  // cannot tell the two apart.
  return table_ != nullptr ? table_->GetCourseName(course).value_or(std::string()) : std::string();
}

void RZWeekViewDlg::ChangeIngredientQuantity() {
  // Uses the same command id as CanChangeIngredientQuantity; the two must stay paired, or the item
  // would be enabled for a different command than the one it runs.
  RZTableCommandRelay::Run(table_, RZListTableBase::kCmdIngredientQuantity);
}

bool RZWeekViewDlg::CanChangeIngredientQuantity(AFXCmdUI* cmdUI) {
  return RZTableCommandRelay::Can(table_, RZListTableBase::kCmdIngredientQuantity, cmdUI);
}

void RZWeekViewDlg::CreateNutritionLink() {
  if (table_ != nullptr) table_->CreateNutritionLink();
}

void RZWeekViewDlg::RemoveNutritionFunction() {
  if (table_ != nullptr) table_->RemoveNutritionFunction();
}

void RZWeekViewDlg::ResetNutritionFunction() {
  if (table_ != nullptr) table_->ResetNutritionFunction();
}

bool RZWeekViewDlg::CanCreateNutritionLink(AFXCmdUI* cmdUI) {
  return RZTableCommandRelay::Can(table_, RZListTableBase::kCmdCreateNutritionLink, cmdUI);
}

bool RZWeekViewDlg::CanRemoveNutritionFunction(AFXCmdUI* cmdUI) {
  return RZTableCommandRelay::Can(table_, RZListTableBase::kCmdRemoveNutritionFunction, cmdUI);
}

bool RZWeekViewDlg::CanResetNutritionFunction(AFXCmdUI* cmdUI) {
  return RZTableCommandRelay::Can(table_, RZListTableBase::kCmdResetNutritionFunction, cmdUI);
}

void RZWeekViewDlg::SetServings() { RZTableCommandRelay::Run(table_, RZListTableBase::kCmdSetServings); }

bool RZWeekViewDlg::CanSetServings(AFXCmdUI* cmdUI) {
  return RZTableCommandRelay::Can(table_, RZListTableBase::kCmdSetServings, cmdUI);
}
