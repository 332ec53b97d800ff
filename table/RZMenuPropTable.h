#pragma once
// The layer of the editable tables that knows about rows, their selection and each line's
// kind (ingredient, recipe, subtitle, text) without knowing what a row holds. It decides
// what happens to a line's data when its kind changes (ChangeRowProperty), which warning the
// user sees first, and carries the four kind commands of the row menu with their checks.
//
// The table base (RZListTableBase) derives from it and answers the hooks: where the kind
// and text columns are, the ingredient fast-fill list, the embedding of a recipe, and the
// row objects. Loading the editor is the editable grid's own (the column's text limit, the
// cell's data, all of it selected when asked, the modified flag cleared); the background is
// never erased, since the cells paint everything.
#include <string>

#include "host/model/RZRTCObject.h"
#include "host/rtc/RTCTag.h"
#include "host/ui/grid/RZEditTableControl.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"

class AFXCmdUI;
class AFXFastFillList;
class RZMenuItem;

class RZMenuPropTable : public RZEditTableControl, public AFXObserver {
 public:
  // The kind commands of the row menu.
  static constexpr unsigned kIngredientCommand = 9401;
  static constexpr unsigned kTextCommand = 9402;
  static constexpr unsigned kRecipeCommand = 9403;
  static constexpr unsigned kSubtitleCommand = 9404;

  // Enabled (and true) when any cell is selected: deleting and cutting lines.
  virtual bool CanActOnSelection(AFXCmdUI* cmdUI);
  // The same test, for clearing lines.
  virtual bool CanClearSelection(AFXCmdUI* cmdUI);
  // Selects (or unselects) every cell of the row.
  virtual void SelectRow(unsigned row, bool select);
  // From (0, 0) the first selected cell; from any other cell the next selected cell on
  // another row. The cell is updated; false when there is none.
  virtual bool GetNextSelectedRow(AFXCell& cell);
  // The same walk over all cells: the first cell of the next row.
  virtual bool GetNextRow(AFXCell& cell);
  virtual void DeleteSelectedLines() = 0;
  virtual void ClearSelectedLines() = 0;
  // The object of the cell's row, the document that holds it, and its tag.
  virtual AFXPtrLock<RZRTCObject> GetRowObject(const AFXCell& cell) = 0;
  virtual AFXPtrLock<RZRTCObject> GetRowDocument(const AFXCell& cell) = 0;
  virtual RTCTag GetRowObjectTag(const AFXCell& cell) = 0;

  // Gives the caret row the kind `kind` ('I', 'T', 'R' or 'S'), warning first when data
  // would be lost; returns 1 when the line's kind was changed. Derived tables wrap it in an
  // undo record.
  virtual int ChangeRowProperty(char kind);
  // An OK / Cancel question; 1 for OK, 2 for Cancel.
  virtual int ShowWarning(const std::string& text);
  // Answered by the table base: embeds a recipe at the caret row; 1 when something changed.
  virtual int EmbedRecipe() = 0;

  // Select All selects nothing in these tables.
  void SelectAllCells() override;
  bool CanPaste(AFXCmdUI* cmdUI = nullptr) override;
  bool CanCopy(AFXCmdUI* cmdUI = nullptr) override;

 protected:
  // --- Answered by the table base ---
  virtual unsigned GetKindCol() const = 0;
  virtual unsigned GetTextCol() const = 0;
  // The list of ingredient names offered while an ingredient's text is typed; null before
  // the window exists.
  virtual AFXFastFillList* GetIngredientList() = 0;
  // Attaches the ingredient list to the cell editor when `ingredient` is set and the
  // preferences offer fast fill; otherwise the editor gets no list.
  void OfferIngredientList(bool ingredient);
  // The kind character of the row (the data of its kind cell): 0 for none; false when the
  // table has no data for it.
  bool GetRowKind(unsigned row, char& kind) const;

  const AFXCommandMap* GetCommandMap() const override;

 private:
  // Opens the editor on the caret row's text, all of it selected; an ingredient line gets
  // the fast-fill list.
  void EditCaretText(bool ingredient);
  // The change of a recipe line, after its warning was accepted.
  int ChangeRecipeRow(char kind, RZMenuItem& item);
  void OnKindCommand(unsigned id);
  void OnUpdateKindCommand(AFXCmdUI* cmdUI);
};
