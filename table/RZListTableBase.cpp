// The table base's document, row store, initialisation and shared line commands. Editing
// and the mouse are in RZListTableBaseEdit.cpp, drawing in RZListTableBaseDraw.cpp, the
// clipboard and drag and drop in RZListTableBaseTransfer.cpp.
#include "table/RZListTableBase.h"

#include <cmath>
#include <cstdint>

#include "host/model/RZDay.h"
#include "host/model/RZIngredientResolver.h"
#include "host/model/RZMenu.h"
#include "host/model/RZNutritionAnalysisParams.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/dialogs/RZCreateNutritionLink.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/RZIngredientFFListBox.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/resources/RZResources.h"
#include "resources/TableBaseResources.h"
#include "resources/TableResources.h"
#include "services/RZRunService.h"
#include "servings/CustomServings.h"
#include "servings/IngrQuantity.h"
#include "servings/RZServingsChoice.h"
#include "table/RZMenuTableParent.h"

namespace {

// Colours from the preferences are palette-relative.

// The host's names of the line kinds, as the embed-recipe dialog shows them.
unsigned RowTypeString(char kind) {
  switch (kind) {
    case kIngredientLine: return 50051;
    case kRecipeLine: return 50052;
    case kTextLine: return 50053;
    case kSubtitleLine: return 50054;
    default: return 0;
  }
}

}  // namespace

RZListTableBase::RZListTableBase()
    : gridBrush(CBrush::FromPattern16({0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555})) {
  popupArrow.LoadFromNamedResource(kPopupArrowName);
}

RZListTableBase::~RZListTableBase() {
  // The rows let go of their objects before the document does.
  rows.ClearRows();
  document = nullptr;
}

// --- The document ---

void RZListTableBase::SetDocument(RZRTCObject* object) {
  // Setting the document already held changes nothing, so the scroll position and the rows stay.
  // For another one, FillRows comes last because it has to find the new document in place.
  if (object == document.Get()) return;
  StartNewEditScope();
  SetVScrollPos(0);
  document = object;
  document.SetClient(this);
  FillRows();
}

// For use after the table itself has changed the document. The other observers hear of it through
// Notify; the table is left out of its own notice, so it refills its rows directly instead of
// through Update.
void RZListTableBase::NotifyDocumentChanged() {
  if (document) {
    // The table's own lock is the origin, so the table does not hear its own notice.
    AFXChanged notice(&document);
    document->Notify(notice);
  }
  FillRows();
}

void RZListTableBase::CloseEditor() {
  MoveEditor(AFXCell(), false);
  if (AFXCellEditor* editor = GetCellEditor()) editor->Close();
}

void RZListTableBase::Update(AFXChanged& /*notice*/) { FillRows(); }

// --- Parent, rows and initialisation ---

void RZListTableBase::SetTableParent(CWnd* window) { tableParent = dynamic_cast<RZMenuTableParent*>(window); }

RZMenuTableParent* RZListTableBase::GetTableParent() const { return tableParent; }

// Does nothing in this class, yet SetDocument, Update and NotifyDocumentChanged all end by calling
// it: it is the place where a table builds its rows.
void RZListTableBase::FillRows() {}

void RZListTableBase::InitTable() {
  for (int id = kFirstIcon; id <= kLastIcon; ++id) {
    AfxCanvas picture;
    picture.LoadFromResource(static_cast<unsigned>(id));
    icons[id] = picture;
  }
  const RZPreferences& prefs = RZPreferences::Instance();
  if (AFXCellEditor* editor = GetCellEditor()) {
    editor->SetBackgroundColor(AFXPreferredColor(kPrefEditorColor));
    editor->SetFont(CFont(prefs.GetFont(kPrefDisplayFont)), false);
  }
  // One line of the table's font, with the cells' margins, per step of the scroll bar.
  const AFXTextMetrics metrics = AFXFontMetrics::Current().GetMetrics(GetFont());
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  // With a text height of 13, no external leading and margins of 1 above and below, a step is 15.
  SetVScrollStep(lineHeight + GetCellMargins().top + GetCellMargins().bottom);
}

int RZListTableBase::OnCreate(const AFXCreateParams& params) {
  // By the Windows convention for WM_CREATE, -1 makes the creation of the window fail. That
  // happens when the base class refuses or when the ingredient list cannot be made.
  if (RZMenuPropTable::OnCreate(params) == -1) return -1;
  const RZPreferences& prefs = RZPreferences::Instance();
  if (AFXCellEditor* editor = GetCellEditor()) {
    editor->SetBackgroundColor(AFXPreferredColor(kPrefEditorColor));
  }
  ingredientList = CreateChild(
      std::make_unique<RZIngredientFFListBox>(),
      AFXCreateParams{"ListBox", "", WS_VSCROLL, CRect(0, 0, kIngredientListSize, kIngredientListSize),
                      kIngredientListId});
  if (ingredientList == nullptr) return -1;
  ingredientList->SetIngredientList(RZIngredientResolver::GetIngredientList());
  ingredientList->SetFont(CFont(prefs.GetFont(kPrefDisplayFont)), false);
  return 0;
}

AFXFastFillList* RZListTableBase::GetIngredientList() { return ingredientList; }

void RZListTableBase::ClearRows() { rows.ClearRows(); }

int RZListTableBase::SetRow(const RowData& record, unsigned row) { return rows.SetRow(record, row); }

void RZListTableBase::InsertRow(const RowData& record, unsigned row) { rows.InsertRow(record, row); }

RowData& RZListTableBase::GetRow(unsigned row) { return rows.GetRow(row); }

int RZListTableBase::ResetRow(unsigned row) { return rows.ResetRow(row); }

unsigned RZListTableBase::GetLastRow() { return rows.GetLastRow(GetRowCount()); }

// --- Refilling ---

bool RZListTableBase::HoldsChild(const RowData& record, const RZRTCObject* parent, RTCTag entryTag,
                                 std::int32_t position) {
  const RZRTCObject* object = record.object.Get();
  return object != nullptr && object->GetParent() == parent && object->GetEntryTag() == entryTag &&
         object->GetPosition() == position;
}

bool RZListTableBase::RowShows(unsigned row, const RowFill& fill, const CFont& font) {
  // A row beyond the store shows nothing, so it matches just a fill with kind 0 and empty text.
  if (row >= rows.GetLength()) return fill.kind == 0 && fill.text.empty();
  return Shows(rows.GetRow(row), fill, font);
}

bool RZListTableBase::Shows(const RowData& record, const RowFill& fill, const CFont& font) {
  // Colours, level and object are left out, because RefillRows sets them again for each filled row
  // anyway.
  return record.kind[0] == fill.kind && record.text == fill.text && record.font == font;
}

// Writes the fills into rows 1 and up (fills[0] is row 1), empties the other stored rows and
// reports one band of changed rows through RowsRefilled: its first row, the number of old rows it
// covers and the number of new rows in their place. Rows outside the band show the same text, kind
// and font as before, though their colours, level and object are set afresh.
void RZListTableBase::RefillRows(const std::vector<RowFill>& fills, unsigned rowCount,
                                 const std::function<void(unsigned row, RowData& record)>& setObject) {
  const auto filled = static_cast<unsigned>(fills.size());
  rowCount = std::max(rowCount, filled);
  const RowData empty;  // the preferences' look, read once
  const auto fillOf = [&](unsigned row) { return row <= filled ? fills[row - 1] : RowFill(); };

  // The rows that show what they showed: those at the top, and those at the bottom, which
  // move with the rows inserted or removed between. When the table keeps its row count the
  // rows do not move, and the pass that writes the rows compares them too (below).
  const unsigned oldRows = GetRowCount();
  // After rows have moved, the comparison is skipped: same and sameAtEnd stay 0, each filled row
  // is rewritten and the whole table is reported as changed.
  const bool compare = !rowsMovedSinceFill_;
  const bool comparedInPlace = compare && oldRows == rowCount;
  rowsMovedSinceFill_ = false;
  unsigned same = 0;
  unsigned sameAtEnd = 0;
  if (compare && !comparedInPlace) {
    const unsigned common = std::min(oldRows, rowCount);
    while (same < common && RowShows(same + 1, fillOf(same + 1), empty.font)) ++same;
    // Both loops need the old records, so they run before any row is written. The sum is kept
    // below common so that no row counts as both top and bottom: with old rows A, A and new rows
    // A, A, A the top loop takes 2, this one takes none, and one inserted row is reported at row
    // 3.
    while (same + sameAtEnd < common && RowShows(oldRows - sameAtEnd, fillOf(rowCount - sameAtEnd), empty.font)) {
      ++sameAtEnd;
    }
  }

  // Rows that show what they showed keep their text, kind and font as they are. Compared in
  // place, a row is rewritten when it does not show its fill (rewriting one that does would
  // change nothing), and the rows that changed run from the first such row to the last.
  unsigned firstChanged = rowCount + 1;
  // When no row has changed, these two keep their starting values; same then becomes rowCount, and
  // an empty band after the last row is reported.
  unsigned lastChanged = 0;
  for (unsigned row = 1; row <= filled; ++row) {
    RowData& record = rows.GetRow(row);
    const RowFill& fill = fills[row - 1];
    // Otherwise the rows at the bottom moved (or nothing was compared), so only the top
    // ones keep what they hold.
    const bool rewrite = comparedInPlace ? !Shows(record, fill, empty.font) : row > same;
    if (rewrite && comparedInPlace) {
      firstChanged = std::min(firstChanged, row);
      lastChanged = row;
    }
    if (rewrite) {
      record.font = empty.font;
      if (record.text != fill.text) record.text.assign(fill.text);
      record.SetKind(fill.kind);
    }
    record.textColor = empty.textColor;
    record.backColor = empty.backColor;
    record.selBackColor = empty.selBackColor;
    record.dateOrTime = -1;
    record.level = fill.level;
    // Called for kept rows too, and after the other fields are set, so what it writes to the
    // record stays.
    setObject(row, record);
  }
  if (comparedInPlace) {
    // The rows past the filled ones show the empty row.
    for (unsigned row = filled + 1; row <= rowCount; ++row) {
      if (!RowShows(row, RowFill(), empty.font)) {
        firstChanged = std::min(firstChanged, row);
        lastChanged = row;
      }
    }
    // With 10 rows of which 4 and 6 changed, same is 3 and sameAtEnd is 4. The report is then 3
    // old rows replaced by 3 new ones from row 4, with the unchanged row 5 inside the band.
    same = firstChanged - 1;
    sameAtEnd = lastChanged == 0 ? 0 : rowCount - lastChanged;
  }
  // Records left past the fills could still hold the text and objects of earlier rows, so they are
  // overwritten, and row 0 with them.
  for (unsigned row = 0; row < rows.GetLength(); ++row) {
    if (row == 0 || row > filled) rows.SetRow(empty, row);
  }
  // If 10 old rows become 12, with 3 kept at the top and 5 at the bottom, this reports row 4, 2
  // old rows and 4 new ones.
  RowsRefilled(same + 1, oldRows - same - sameAtEnd, rowCount - same - sameAtEnd);
}

void RZListTableBase::SizeChanged(unsigned row, unsigned removed, unsigned inserted) {
  // The base class goes first because the tests below work with the row count after the change.
  // Removing row 5 of 5 leaves 4 rows, 5 <= 4 fails and nothing has moved; removing row 2 of 5
  // shifts the rows below it, and the next RefillRows must not compare.
  RZMenuPropTable::SizeChanged(row, removed, inserted);
  // Changes at the end move no row.
  if ((removed > 0 && row <= GetRowCount()) || (inserted > 0 && row + inserted <= GetRowCount())) {
    rowsMovedSinceFill_ = true;
  }
}

RZMenuItem* RZListTableBase::GetRowItem(unsigned row) {
  // Row 0 stands for no row, so the result of GetTargetItemRow or GetSingleSelectedRow can be
  // passed straight in. An object that is not a menu item gives null as well.
  if (row == 0) return nullptr;
  return dynamic_cast<RZMenuItem*>(GetRow(row).object.Get());
}

// --- The rows commands act on ---

unsigned RZListTableBase::GetSingleSelectedRow() const {
  // Several selected cells in one row still count as one row. The first cell found in another row
  // ends the walk with 0, the same answer as for no selection.
  AFXCell cell;
  if (!GetNextSelectedCell(cell)) return 0;
  const unsigned row = cell.row;
  while (GetNextSelectedCell(cell)) {
    if (cell.row != row) return 0;
  }
  return row;
}

// Picks the row for the servings and quantity commands: from the selection first, then the cell
// being edited, then the caret. The first of these that exists decides alone, so a selection over
// two rows, or an edited cell outside the item rows, gives 0 without a look at the caret.
unsigned RZListTableBase::GetTargetItemRow() {
  if (AnyCellSelected()) {
    const unsigned row = GetSingleSelectedRow();
    return row != 0 && IsItemRowLevel(GetRow(row).level) ? row : 0;
  }
  for (const AFXCell& cell : {GetEditorCell(), GetCaretCell()}) {
    if (cell.IsSet()) return IsItemRowLevel(GetRow(cell.row).level) ? cell.row : 0;
  }
  return 0;
}

RZMenuItem* RZListTableBase::GetCaretIngredient() {
  const AFXCell caret = GetCaretCell();
  if (!IsValidCell(caret) || !IsItemRowLevel(GetRow(caret.row).level)) return nullptr;
  RZMenuItem* item = GetRowItem(caret.row);
  return item != nullptr && item->GetType() == kIngredientLine ? item : nullptr;
}

// True means that the caller may go on. A line with a link of its own asks whether to replace it.
// With no link, or a removed one, a question comes only when the resolver recognises the text;
// unrecognised text passes without one.
bool RZListTableBase::ConfirmNutritionLink(const RZMenuItem& item, unsigned replaceIcon) {
  const int link = item.GetIngredientLink();
  if (link != 0 && link != kNutritionRemoved) {
    return AfxMessageBox(kStrReplaceNutritionLink, MB_OKCANCEL | replaceIcon) == IDOK;
  }
  AFXPtrLock<RZIngredientItem> ingredient;
  return !RZIngredientResolver::ResolveToRealIngredient(item.GetText(), link, ingredient) ||
         AfxMessageBox(kStrLinkRecognizedIngredient, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

bool RZListTableBase::EditNutritionLink(RZMenuItem& item) {
  const int link = item.GetIngredientLink();
  RZCreateNutritionLink dialog(item.GetText(), link, this);
  if (dialog.DoModal() != IDOK) return false;
  if (dialog.GetLink() != 0) {
    item.SetIngredientLink(dialog.GetLink());
  } else {
    item.RemoveIngredientLink();
  }
  // Tells whether the link differs from the one at the start, so OK without a change reports
  // false, just as Cancel does.
  return item.GetIngredientLink() != link;
}

// Returns a lock, so the recipe stays alive as long as the caller keeps the result. Null covers a
// row without an item, an item without a reference and a reference that does not lead to a recipe.
AFXPtrLock<RZObject> RZListTableBase::ResolveEmbeddedRecipe(unsigned row) {
  const RZMenuItem* item = GetRowItem(row);
  if (item == nullptr) return nullptr;
  const RZPersistentReference reference = item->GetEmbeddedRecipe();
  if (reference.Equal(kNoReference)) return nullptr;
  AFXPtrLock<RZObject> object = reference.Dereference();
  return dynamic_cast<RZRecipe*>(object.Get()) != nullptr ? object : nullptr;
}

// --- Recipes ---

int RZListTableBase::EmbedRecipe() {
  // The caret must be on an item or on an empty row. The object there also has to lead to a menu,
  // either by being the menu or by having it as parent, since a new line would be added to that
  // menu.
  const AFXCell caret = GetCaretCell();
  if (!IsValidCell(caret)) return 0;
  const bool emptyRow = GetRow(caret.row).IsEmptyRow();
  const AFXPtrLock<RZRTCObject> object = GetRowObject(caret);
  auto* item = dynamic_cast<RZMenuItem*>(object.Get());
  if (item == nullptr && !emptyRow) return 0;
  // The meal-plan table's new-item row shows the meal itself.
  AFXPtrLock<RZMenu> menu(dynamic_cast<RZMenu*>(object.Get()));
  if (!menu && item != nullptr) menu = dynamic_cast<RZMenu*>(item->GetParent());
  if (!menu) return 0;

  // Together with the lock on the menu, this keeps the item alive while the modal dialog runs.
  const AFXPtrLock<RZMenuItem> rowItem(GetRowItem(caret.row));
  RZEmbedRecipeDlg dialog(this);
  dialog.CanReplaceRow(1);
  if (rowItem) {
    if (const unsigned type = RowTypeString(rowItem->GetType())) {
      dialog.RowType(RZResources::Instance().LoadString(type));
    }
  }
  if (dialog.DoModal() != IDOK) return 0;
  CloseEditor();
  const RZPersistentReference reference = dialog.GetPersistentReference();
  const AFXPtrLock<RZObject> recipeObject = reference.Dereference();
  const auto* recipe = dynamic_cast<RZRecipe*>(recipeObject.Get());
  if (recipe == nullptr) return 0;

  AFXPtrLock<RZMenuItem> target = rowItem;
  // The row's own item is reused unless the dialog asks for a new row or there is no line to
  // replace. A new line goes to the position of the row's item, or past the last item when the row
  // has none.
  if (dialog.InsertsNewRow() || emptyRow || !target) {
    target = menu->AddItem(rowItem ? rowItem->GetPosition() : menu->GetItemCount());
  }
  target->SetType(kRecipeLine);
  target->SetText(recipe->GetTitle());
  target->SetEmbeddedRecipe(reference);
  NotifyDocumentChanged();
  return 1;
}

bool RZListTableBase::IsCaretOnItemOrEmptyRow() {
  const AFXCell caret = GetCaretCell();
  return IsValidCell(caret) &&
         (dynamic_cast<RZMenuItem*>(GetRowObject(caret).Get()) != nullptr || GetRow(caret.row).IsEmptyRow());
}

bool RZListTableBase::CanEmbedRecipe(AFXCmdUI* cmdUI) {
  const bool enabled = IsCaretOnItemOrEmptyRow();
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

bool RZListTableBase::CanOpenEmbeddedRecipe(AFXCmdUI* cmdUI) {
  const AFXCell caret = GetCaretCell();
  char kind = 0;
  // The row's kind alone is tested here; OpenEmbeddedRecipe finds out whether the recipe can be
  // reached and does nothing when it cannot.
  const bool enabled = IsValidCell(caret) && GetRowKind(caret.row, kind) && kind == kRecipeLine;
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

void RZListTableBase::OpenEmbeddedRecipe() {
  const AFXCell caret = GetCaretCell();
  if (!IsValidCell(caret) || !ResolveEmbeddedRecipe(caret.row)) return;
  // A resolved recipe proves that the row has an item, so the pointer needs no test.
  GetRowItem(caret.row)->GetEmbeddedRecipe().Execute(this, vOpen, 0, nullptr, 1);
}

// --- Lines ---

void RZListTableBase::InsertLineAtCell() {}

void RZListTableBase::DeleteCaretLine() {
  const AFXCell caret = GetCaretCell();
  if (IsValidCell(caret)) RemoveRows(1, caret.row);
}

// --- Servings and quantities ---

bool RZListTableBase::CanSetServings() {
  // The first selected row decides. If it is a day or a meal, whole meals are set and more rows
  // may be selected; otherwise a single recipe line is needed. EditServings makes the same tests
  // in the same order, so the two must be changed together.
  if (AnyCellSelected()) {
    AFXCell first;
    GetNextSelectedRow(first);
    const std::int32_t level = GetRow(first.row).level;
    if (level == kDayRowLevel || level == kMealRowLevel) return true;
  }
  const unsigned row = GetTargetItemRow();
  char kind = 0;
  return row != 0 && GetRowKind(row, kind) && kind == kRecipeLine;
}

int RZListTableBase::EditServings() {
  if (AnyCellSelected()) {
    AFXCell cell;
    GetNextSelectedRow(cell);
    const std::int32_t level = GetRow(cell.row).level;
    if (level == kDayRowLevel || level == kMealRowLevel) {
      // The dialog runs inside the recorded change: Cancel makes the function return false, and
      // RecordLineChange then sends no notice.
      const bool changed = RecordLineChange(kStrSetServings, [&] {
        const std::optional<RZServingsChoice> choice = RZServingsChoice::Ask(this);
        if (!choice) return false;
        // Item rows met on the way are passed over: their meals are set whole.
        for (AFXCell at; GetNextSelectedRow(at);) {
          // A day and one of its meals may both be selected. The meal is then set twice to the
          // same choice, with the same result as once.
          const RowData& row = GetRow(at.row);
          auto* day = dynamic_cast<RZDay*>(row.object.Get());
          auto* meal = row.level == kMealRowLevel ? dynamic_cast<RZMenu*>(row.object.Get()) : nullptr;
          if (day != nullptr) choice->ApplyTo(*day);
          if (meal != nullptr) choice->ApplyTo(*meal);
        }
        Invalidate(false);
        return true;
      });
      return changed ? 1 : 0;
    }
  }
  const unsigned row = GetTargetItemRow();
  char kind = 0;
  RZMenuItem* item = GetRowItem(row);
  // A target row of 0 gives a null item, so this test also covers having no target.
  if (item == nullptr || !GetRowKind(row, kind) || kind != kRecipeLine) return 0;
  const bool changed = RecordLineChange(kStrSetServings, [&] {
    if (CustomServings::Edit(this, *item) == 0) return false;
    RefreshCellRange(AFXCell(row, 1), AFXCell(row, GetColCount()));
    return true;
  });
  return changed ? 1 : 0;
}

bool RZListTableBase::RecordLineChange(unsigned /*labelId*/, const std::function<bool()>& change) {
  // A change that returns false leaves observers and rows alone. After true the rows are refilled,
  // so a row record looked up before this call may show something else afterwards.
  if (!change()) return false;
  NotifyDocumentChanged();
  return true;
}

bool RZListTableBase::CanEditIngredientQuantity() {
  const unsigned row = GetTargetItemRow();
  char kind = 0;
  return row != 0 && GetRowKind(row, kind) && kind == kIngredientLine;
}

int RZListTableBase::EditIngredientQuantity() {
  if (!CanEditIngredientQuantity()) return 0;
  return EditQuantityOfRow(GetTargetItemRow(), true);
}

// With asStep the edit goes through RecordLineChange and ends in a notice and a refill. Without it
// the item and the row's cells are updated but no notice is sent from here, so telling the
// document is up to the caller.
int RZListTableBase::EditQuantityOfRow(unsigned row, bool asStep) {
  RZMenuItem* item = GetRowItem(row);
  if (item == nullptr) return 0;
  const std::string text = GetCellData(AFXCell(row, textCol)).value_or(std::string());
  const auto ask = [&] {
    if (IngrQuantity::Edit(this, *item, text) == 0) return false;
    RefreshCellRange(AFXCell(row, 1), AFXCell(row, GetColCount()));
    return true;
  };
  const bool changed = asStep ? RecordLineChange(kStrSetQuantity, ask) : ask();
  return changed ? 1 : 0;
}

// --- Line analysis ---

bool RZListTableBase::CanAnalyzeLine(AFXCmdUI* cmdUI) {
  const unsigned row = GetSingleSelectedRow();
  char kind = 0;
  // The order of the tests matters: row 0 has to be ruled out before GetRow reads a record. The
  // kind is used below only when all of them pass.
  const bool known = row != 0 && IsItemRowLevel(GetRow(row).level) && GetRow(row).object && GetRowKind(row, kind);
  const bool enabled = known && (kind == kIngredientLine || kind == kRecipeLine);
  if (cmdUI != nullptr) {
    cmdUI->Enable(enabled);
    const unsigned text = !enabled                  ? kStrAnalyzeLine
                          : kind == kIngredientLine ? kStrAnalyzeIngredient
                                                    : kStrAnalyzeRecipe;
    cmdUI->SetText(RZResources::Instance().LoadString(text));
  }
  return enabled;
}

void RZListTableBase::AnalyzeLine() {
  if (!CanAnalyzeLine(nullptr)) return;
  const unsigned row = GetSingleSelectedRow();
  RZMenuItem* item = GetRowItem(row);
  if (item == nullptr) return;
  char kind = 0;
  GetRowKind(row, kind);
  if (kind == kIngredientLine) {
    RZNutritionAnalysisParams params;
    const auto* menu = dynamic_cast<const RZMenu*>(item->GetParent());
    // An item whose parent is not a menu has no servings to take, so its amount rounded down is
    // used: 2.75 gives 2.
    const int servings = menu != nullptr ? menu->GetServings() : static_cast<int>(std::floor(item->GetAmount()));
    params.servings = static_cast<std::int16_t>(servings);
    RTCPropertyList data = item->GetPropertyList() != nullptr ? *item->GetPropertyList() : RTCPropertyList();
    // params holds just a pointer to data, a copy of the line's property list, so data has to live
    // until Invoke returns.
    params.data = &data;
    RZServiceHandle service = RunServiceForKind(this, kRecipeIngredient, vNutritionAnalysis);
    RZServiceParams* base = &params;
    if (service) service->Invoke(base, 0);
    return;
  }
  const AFXPtrLock<RZObject> recipe = ResolveEmbeddedRecipe(row);
  if (!recipe) return;
  RZServiceHandle service = RunService(this, recipe.Get(), vNutritionAnalysis);
  if (service) service->Perform(0);
}

// --- Commands ---

void RZListTableBase::OnInsertLine() { InsertLineAtCell(); }
void RZListTableBase::OnDeleteLine() { DeleteSelectedLines(); }
void RZListTableBase::OnEmbedRecipe() { EmbedRecipe(); }
void RZListTableBase::OnCut() { Cut(); }
void RZListTableBase::OnCopy() { CopyRows(); }
void RZListTableBase::OnPaste() { PasteRows(); }
void RZListTableBase::OnCreateNutritionLink() { CreateNutritionLink(); }
void RZListTableBase::OnRemoveNutritionFunction() { RemoveNutritionFunction(); }
void RZListTableBase::OnResetNutritionFunction() { ResetNutritionFunction(); }
void RZListTableBase::OnLineAnalysis() { AnalyzeLine(); }
void RZListTableBase::OnSetServings() { EditServings(); }
void RZListTableBase::OnIngredientQuantity() { EditIngredientQuantity(); }

void RZListTableBase::OnUpdateAlways(AFXCmdUI* cmdUI) { cmdUI->Enable(true); }
void RZListTableBase::OnUpdateAnySelected(AFXCmdUI* cmdUI) { cmdUI->Enable(AnyCellSelected()); }
void RZListTableBase::OnUpdateEmbedRecipe(AFXCmdUI* cmdUI) { CanEmbedRecipe(cmdUI); }
// Being able to copy is not enough for a cut: a cell has to be selected as well.
void RZListTableBase::OnUpdateCut(AFXCmdUI* cmdUI) { cmdUI->Enable(CanCopy() && AnyCellSelected()); }
void RZListTableBase::OnUpdateCopy(AFXCmdUI* cmdUI) { CanCopy(cmdUI); }
void RZListTableBase::OnUpdatePaste(AFXCmdUI* cmdUI) { CanPaste(cmdUI); }
void RZListTableBase::OnUpdateLineAnalysis(AFXCmdUI* cmdUI) { CanAnalyzeLine(cmdUI); }
void RZListTableBase::OnUpdateSetServings(AFXCmdUI* cmdUI) { cmdUI->Enable(CanSetServings()); }
void RZListTableBase::OnUpdateIngredientQuantity(AFXCmdUI* cmdUI) { cmdUI->Enable(CanEditIngredientQuantity()); }

// Serves three commands that all need an ingredient line under the caret. Creating a link needs
// nothing more. Removing is off when the link is already kNutritionRemoved, and resetting is off
// when the link is 0.
void RZListTableBase::OnUpdateNutritionCommand(AFXCmdUI* cmdUI) {
  const RZMenuItem* item = GetCaretIngredient();
  bool enabled = item != nullptr;
  if (enabled && cmdUI->GetID() == kCmdRemoveNutritionFunction) {
    enabled = item->GetIngredientLink() != kNutritionRemoved;
  }
  if (enabled && cmdUI->GetID() == kCmdResetNutritionFunction) enabled = item->GetIngredientLink() != 0;
  cmdUI->Enable(enabled);
}

const AFXCommandMap* RZListTableBase::GetCommandMap() const {
  // Static, so the table is built on the first call and shared by all instances; its entries are
  // member pointers and hold nothing that belongs to one window. The base class's map is passed in
  // as the one to extend. Each command has a pair of entries, one that runs it and one that
  // enables it.
  static const AFXCommandTable<RZListTableBase> table =
      AFXCommandTable<RZListTableBase>(RZMenuPropTable::GetCommandMap())
          .On(kCmdInsertLine, &RZListTableBase::OnInsertLine)
          .OnUpdate(kCmdInsertLine, &RZListTableBase::OnUpdateAlways)
          .On(kCmdDeleteLine, &RZListTableBase::OnDeleteLine)
          .OnUpdate(kCmdDeleteLine, &RZListTableBase::OnUpdateAnySelected)
          .On(kCmdEmbedRecipe, &RZListTableBase::OnEmbedRecipe)
          .OnUpdate(kCmdEmbedRecipe, &RZListTableBase::OnUpdateEmbedRecipe)
          .On(kCmdEditCut, &RZListTableBase::OnCut)
          .OnUpdate(kCmdEditCut, &RZListTableBase::OnUpdateCut)
          .On(kCmdEditCopy, &RZListTableBase::OnCopy)
          .OnUpdate(kCmdEditCopy, &RZListTableBase::OnUpdateCopy)
          .On(kCmdEditPaste, &RZListTableBase::OnPaste)
          .OnUpdate(kCmdEditPaste, &RZListTableBase::OnUpdatePaste)
          .On(kCmdCreateNutritionLink, &RZListTableBase::OnCreateNutritionLink)
          .OnUpdate(kCmdCreateNutritionLink, &RZListTableBase::OnUpdateNutritionCommand)
          .On(kCmdRemoveNutritionFunction, &RZListTableBase::OnRemoveNutritionFunction)
          .OnUpdate(kCmdRemoveNutritionFunction, &RZListTableBase::OnUpdateNutritionCommand)
          .On(kCmdResetNutritionFunction, &RZListTableBase::OnResetNutritionFunction)
          .OnUpdate(kCmdResetNutritionFunction, &RZListTableBase::OnUpdateNutritionCommand)
          .On(kCmdLineAnalysis, &RZListTableBase::OnLineAnalysis)
          .OnUpdate(kCmdLineAnalysis, &RZListTableBase::OnUpdateLineAnalysis)
          .On(kCmdSetServings, &RZListTableBase::OnSetServings)
          .OnUpdate(kCmdSetServings, &RZListTableBase::OnUpdateSetServings)
          .On(kCmdIngredientQuantity, &RZListTableBase::OnIngredientQuantity)
          .OnUpdate(kCmdIngredientQuantity, &RZListTableBase::OnUpdateIngredientQuantity);
  return &table;
}
