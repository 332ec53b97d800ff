// The Meals window's line commands on the menu editor: each runs on the menu table, with
// the table's own enabling.
#include "host/ui/AFXCmdUI.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "table/RZTableCommandRelay.h"

namespace {

// Sets a ready-made answer on cmdUI and returns it. The tests below need it in two cases: there is
// no table to ask, or the table's own test takes no cmdUI, as in CanInsertLine.
bool Answer(AFXCmdUI* cmdUI, bool enabled) { return RZTableCommandRelay::Answer(cmdUI, enabled); }

}  // namespace

// Takes the command's id instead of calling a table method. table_ is passed on as it stands, so
// the null check made by the direct calls below does not happen here.
void RZMenuView::RunTableCommand(unsigned id) { RZTableCommandRelay::Run(table_, id); }

// The enabling half of RunTableCommand: a command run by id is tested with the same id, so the two
// must be kept in step.
bool RZMenuView::CanRunTableCommand(unsigned id, AFXCmdUI* cmdUI) { return RZTableCommandRelay::Can(table_, id, cmdUI); }

// Like the other direct calls, this does nothing while table_ is still null, which it is until the
// table has been created.
void RZMenuView::SelectAll(bool select) {
  if (table_ != nullptr) {
    select ? table_->SelectAllCells() : table_->UnselectAllCells();
  }
}

void RZMenuView::ClearLines() {
  if (table_ != nullptr) table_->Clear();
}

void RZMenuView::InsertLine() {
  if (table_ != nullptr) table_->InsertLineAtCell();
}

void RZMenuView::DeleteLines() {
  if (table_ != nullptr) table_->DeleteSelectedLines();
}

void RZMenuView::EmbedRecipe() {
  if (table_ != nullptr) table_->EmbedRecipe();
}

bool RZMenuView::CanInsertLine(AFXCmdUI* cmdUI) {
  // The && stops before the table is touched when there is none, so a missing table gives a plain
  // false that still reaches cmdUI.
  return Answer(cmdUI, table_ != nullptr && table_->IsCaretOnItemOrEmptyRow());
}

bool RZMenuView::CanDeleteLines(AFXCmdUI* cmdUI) {
  // With a table, cmdUI is handed over and the table answers on it; the view disables the command
  // itself only when there is no table.
  return table_ != nullptr ? table_->CanActOnSelection(cmdUI) : Answer(cmdUI, false);
}

bool RZMenuView::CanClearLines(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanClearSelection(cmdUI) : Answer(cmdUI, false);
}

bool RZMenuView::CanPaste(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanPaste(cmdUI) : Answer(cmdUI, false);
}

void RZMenuView::Paste() {
  if (table_ != nullptr) table_->Paste();
}

bool RZMenuView::CanCopy(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanCopy(cmdUI) : Answer(cmdUI, false);
}

void RZMenuView::Copy() {
  if (table_ != nullptr) table_->Copy();
}

bool RZMenuView::CanEmbedRecipe(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanEmbedRecipe(cmdUI) : Answer(cmdUI, false);
}

void RZMenuView::OpenEmbeddedRecipe() {
  if (table_ != nullptr) table_->OpenEmbeddedRecipe();
}

bool RZMenuView::CanOpenEmbeddedRecipe(AFXCmdUI* cmdUI) {
  return table_ != nullptr ? table_->CanOpenEmbeddedRecipe(cmdUI) : Answer(cmdUI, false);
}

void RZMenuView::ChangeIngredientQuantity() { RunTableCommand(RZMenuTable::kCmdIngredientQuantity); }

bool RZMenuView::CanChangeIngredientQuantity(AFXCmdUI* cmdUI) {
  return CanRunTableCommand(RZMenuTable::kCmdIngredientQuantity, cmdUI);
}

// Runs by direct call, while its enabling below goes through the command id. The remove and reset
// pairs are split the same way, so a change to one of these commands has to cover both routes.
void RZMenuView::CreateNutritionLink() {
  if (table_ != nullptr) table_->CreateNutritionLink();
}

bool RZMenuView::CanCreateNutritionLink(AFXCmdUI* cmdUI) {
  return CanRunTableCommand(RZMenuTable::kCmdCreateNutritionLink, cmdUI);
}

void RZMenuView::RemoveNutritionFunction() {
  if (table_ != nullptr) table_->RemoveNutritionFunction();
}

bool RZMenuView::CanRemoveNutritionFunction(AFXCmdUI* cmdUI) {
  return CanRunTableCommand(RZMenuTable::kCmdRemoveNutritionFunction, cmdUI);
}

void RZMenuView::ResetNutritionFunction() {
  if (table_ != nullptr) table_->ResetNutritionFunction();
}

bool RZMenuView::CanResetNutritionFunction(AFXCmdUI* cmdUI) {
  return CanRunTableCommand(RZMenuTable::kCmdResetNutritionFunction, cmdUI);
}

// Goes by id in both halves, as ChangeIngredientQuantity does.
void RZMenuView::SetServings() { RunTableCommand(RZMenuTable::kCmdSetServings); }

bool RZMenuView::CanSetServings(AFXCmdUI* cmdUI) { return CanRunTableCommand(RZMenuTable::kCmdSetServings, cmdUI); }
