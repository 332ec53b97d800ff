/*
 * Turns a kind command for the caret line into a change of that line, and answers the selection
 * and row-walk questions of the table. A command id becomes a kind character, ChangeRowProperty
 * branches on the kind the row has now, and the kind cell is written in one place at the end, only
 * when the branch came back with 1. Ingredient and recipe lines are changed only after ShowWarning
 * was answered with OK. The row's item is reached through GetRowObject, and EmbedRecipe does the
 * embedding.
 */
#include "table/RZMenuPropTable.h"

#include <climits>

#include "host/model/RZMenuItem.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/resources/RZResources.h"
#include "resources/TableResources.h"

namespace {

// The kind that a kind command gives a line.
char KindOfCommand(unsigned id) {
  switch (id) {
    case RZMenuPropTable::kIngredientCommand: return kIngredientLine;
    case RZMenuPropTable::kTextCommand: return kTextLine;
    case RZMenuPropTable::kRecipeCommand: return kRecipeLine;
    case RZMenuPropTable::kSubtitleCommand: return kSubtitleLine;
    // 0 is no line kind, so ChangeRowProperty turns such an id away at its IsLineKind test.
    default: return 0;
  }
}

bool IsLineKind(char kind) {
  return kind == kIngredientLine || kind == kTextLine || kind == kRecipeLine || kind == kSubtitleLine;
}

std::string LoadString(unsigned id) { return RZResources::Instance().LoadString(id); }

}  // namespace

bool RZMenuPropTable::CanActOnSelection(AFXCmdUI* cmdUI) {
  const bool any = AnyCellSelected();
  if (cmdUI != nullptr) cmdUI->Enable(any);
  return any;
}

bool RZMenuPropTable::CanClearSelection(AFXCmdUI* cmdUI) {
  const bool any = AnyCellSelected();
  if (cmdUI != nullptr) cmdUI->Enable(any);
  return any;
}

void RZMenuPropTable::SelectRow(unsigned row, bool select) {
  // Columns count from 1, so the last one is GetColCount() itself.
  for (unsigned col = 1; col <= GetColCount(); ++col) {
    select ? SelectCell(AFXCell(row, col)) : UnselectCell(AFXCell(row, col));
  }
}

bool RZMenuPropTable::GetNextSelectedRow(AFXCell& cell) {
  // Past the last column of the cell's row, the walk reaches the next row's cells.
  AFXCell at = cell.IsSet() ? AFXCell(cell.row, UINT_MAX) : AFXCell();
  // The walk runs on a copy, so the caller's cell keeps its value when no further row is selected.
  if (!GetNextSelectedCell(at)) return false;
  cell = at;
  return true;
}

bool RZMenuPropTable::GetNextRow(AFXCell& cell) {
  // Starting from the last column makes the next step leave the row: with 5 columns, any cell of
  // row 3 becomes (3, 5), and the walk goes on in row 4.
  AFXCell at = cell.IsSet() ? AFXCell(cell.row, GetColCount()) : AFXCell();
  if (!GetNextCell(at)) return false;
  cell = at;
  return true;
}

void RZMenuPropTable::SelectAllCells() {}

bool RZMenuPropTable::CanPaste(AFXCmdUI* cmdUI) {
  if (cmdUI != nullptr) cmdUI->Enable(true);
  return true;
}

bool RZMenuPropTable::CanCopy(AFXCmdUI* cmdUI) {
  const bool any = AnyCellSelected();
  if (cmdUI != nullptr) cmdUI->Enable(any);
  return any;
}

int RZMenuPropTable::ShowWarning(const std::string& text) {
  // Everything but IDOK is folded into IDCANCEL, so callers can test against either value, as
  // ChangeRowProperty does.
  return MessageBox(text, std::string(), MB_OKCANCEL | MB_ICONWARNING) == IDOK ? IDOK : IDCANCEL;
}

bool RZMenuPropTable::GetRowKind(unsigned row, char& kind) const {
  const std::optional<std::string> data = GetCellData(AFXCell(row, GetKindCol()));
  // Missing data is a failure and leaves `kind` untouched, whereas an empty cell is a valid line
  // without kind.
  if (!data) return false;
  kind = data->empty() ? 0 : (*data)[0];
  return true;
}

void RZMenuPropTable::OfferIngredientList(bool ingredient) {
  AFXCellEditor* editor = GetCellEditor();
  if (editor == nullptr) return;
  const bool offer = ingredient && RZPreferences::Instance().GetInteger(kPrefFastFill) != 0;
  editor->SetFastFillList(offer ? GetIngredientList() : nullptr);
}

void RZMenuPropTable::EditCaretText(bool ingredient) {
  // OfferIngredientList works on the editor that GetCellEditor returns, so the editor is moved
  // first.
  MoveEditor(AFXCell(GetCaretCell().row, GetTextCol()), true);
  OfferIngredientList(ingredient);
}

int RZMenuPropTable::ChangeRowProperty(char kind) {
  const AFXCell caret = GetCaretCell();
  char current = 0;
  // The order matters: the row's kind is read only once the caret is known to be a valid cell.
  if (!IsLineKind(kind) || !IsValidCell(caret) || !GetRowKind(caret.row, current)) return 0;

  int result = 0;
  switch (current) {
    case 0:
      // A line without kind: an ingredient gets its kind when its text is committed.
      if (kind == kRecipeLine) {
        result = EmbedRecipe();
      } else {
        EditCaretText(kind == kIngredientLine);
        // On a blank line 'T' gives 1 and is stored at once, while 'I' gives 0 and leaves the kind
        // cell empty for now.
        result = kind == kIngredientLine ? 0 : 1;
      }
      break;
    case kSubtitleLine:
    case kTextLine:
      if (kind == current) return 0;
      if (kind == kRecipeLine) {
        result = EmbedRecipe();
      } else {
        // Unlike a blank line, this one becomes an ingredient at once, with the editor open on its
        // text.
        if (kind == kIngredientLine) EditCaretText(true);
        result = 1;
      }
      break;
    case kIngredientLine: {
      if (kind == kIngredientLine) return 0;
      const AFXPtrLock<RZMenuItem> item(dynamic_cast<RZMenuItem*>(GetRowObject(caret).Get()));
      // A row whose object is no RZMenuItem is left alone, before any question is asked.
      if (!item) return 0;
      if (ShowWarning(LoadString(kStrIngredientKindWarning)) == IDCANCEL) return 0;
      // Turned into a subtitle or a text the line keeps its amount and unit; only its type
      // changes.
      result = kind == kRecipeLine ? EmbedRecipe() : 1;
      break;
    }
    case kRecipeLine: {
      const AFXPtrLock<RZMenuItem> item(dynamic_cast<RZMenuItem*>(GetRowObject(caret).Get()));
      if (!item) return 0;
      // Any amount other than 0, say 2, gets the warning of its own, since the change resets the
      // amount too.
      const unsigned warning = item->GetAmount() == 0 ? kStrRecipeKindWarning : kStrRecipeAmountKindWarning;
      if (ShowWarning(LoadString(warning)) != IDOK) return 0;
      result = ChangeRecipeRow(kind, *item);
      break;
    }
    default:
      return 0;
  }
  // The caret saved at the start is used, so the kind goes to the same row even if the caret has
  // moved since.
  if (result == 1) SetCellData(AFXCell(caret.row, GetKindCol()), std::string(1, kind));
  return result;
}

int RZMenuPropTable::ChangeRecipeRow(char kind, RZMenuItem& item) {
  if (kind == kRecipeLine) {
    // The old recipe's quantity does not carry over to the new one.
    const int changed = EmbedRecipe();
    // On 0 the line still has its old recipe, so its unit and amount must stay as well.
    if (changed != 0) {
      item.SetUnit(std::string());
      item.SetAmount(1.0f);
    }
    return changed;
  }
  // The line stops being a recipe here: an amount of 4 becomes 1 for an ingredient and 0 for a
  // subtitle or a text, and the unit is emptied in both cases.
  item.RemoveEmbeddedRecipe();
  item.SetUnit(std::string());
  if (kind == kIngredientLine) {
    item.SetAmount(1.0f);
    EditCaretText(true);
  } else {
    item.SetAmount(0.0f);
  }
  return 1;
}

// The call is virtual, so a derived table's undo record also covers changes made by command.
void RZMenuPropTable::OnKindCommand(unsigned id) { ChangeRowProperty(KindOfCommand(id)); }

void RZMenuPropTable::OnUpdateKindCommand(AFXCmdUI* cmdUI) {
  char kind = 0;
  const AFXCell caret = GetCaretCell();
  const bool known = IsValidCell(caret) && GetRowKind(caret.row, kind);
  cmdUI->Enable(true);
  // A line without kind checks none of the commands, because each id in the mapped range gives a
  // nonzero kind.
  cmdUI->SetCheck(known && kind == KindOfCommand(cmdUI->GetID()) ? 1 : 0);
}

const AFXCommandMap* RZMenuPropTable::GetCommandMap() const {
  // Built once, on the first call, on top of the base control's map. The ranges rely on the four
  // ids being consecutive, 9401 to 9404.
  static const AFXCommandTable<RZMenuPropTable> table =
      AFXCommandTable<RZMenuPropTable>(RZEditTableControl::GetCommandMap())
          .OnRange(kIngredientCommand, kSubtitleCommand, &RZMenuPropTable::OnKindCommand)
          .OnUpdateRange(kIngredientCommand, kSubtitleCommand, &RZMenuPropTable::OnUpdateKindCommand);
  return &table;
}
