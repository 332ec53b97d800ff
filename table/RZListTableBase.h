#pragma once
// What the menu table and the meal-plan table share. The base binds a table to one document
// (a menu, a meal plan or the calendar) that it observes, keeps one row record per table
// row, draws the kind, row-number and text columns, commits typed text (settling the line's
// kind), and carries the line commands of the row menu and of the host's Edit and
// Ingredients menus: inserting, deleting, cutting, copying, pasting and dragging lines,
// embedding and opening recipes, the nutrition links and the line analysis, the servings
// and the ingredient quantities. Whatever depends on the kind of document is a virtual
// operation that the derived table fills in.
//
// Every edit the table makes ends in NotifyDocumentChanged: a plain change notice to the
// document (which the table itself does not hear) and a refill of the rows; every notice
// the table hears from its document or the rows' objects refills the rows.
//
// Copy and drag carry the selected rows as a record stream (RZRecordWriter) under the
// format named by the tag of the first selected row's object; paste and drop read record
// streams and "RZ5Recipe" reference lists.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/model/RZMenuItem.h"
#include "host/model/RZRTCObject.h"
#include "host/rtc/RTCTag.h"
#include "host/ui/CMenu.h"
#include "host/ui/clipboard/AFXDropEffect.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"
#include "host/ui/paint/AfxCanvas.h"
#include "host/ui/paint/CBrush.h"
#include "observe/AFXPtrLock.h"
#include "table/RZMenuPropTable.h"
#include "table/RZRowStore.h"
#include "table/RowData.h"

class AFXCmdUI;
class AFXDataObject;
class AFXDataSource;
class RZIngredientFFListBox;
class RZMenuTableParent;
class RZRecordReader;

class RZListTableBase : public RZMenuPropTable {
 public:
  // The pictures loaded for the tables: 10600 to 10617; the kind column draws six of them.
  static constexpr int kFirstIcon = 10600;
  static constexpr int kLastIcon = 10617;
  static constexpr int kTextIcon = 10600;
  static constexpr int kIngredientIcon = 10601;
  static constexpr int kRecipeIcon = 10604;
  static constexpr int kSubtitleIcon = 10607;
  static constexpr int kLinkedIngredientIcon = 10616;
  static constexpr int kRemovedIngredientIcon = 10617;
  // The host's picture of the pop-up column.
  static constexpr const char* kPopupArrowName = "popupmenuarrow_lite_right";
  // The ingredient fast-fill list is a square of this many pixels.
  static constexpr int kIngredientListSize = 128;
  static constexpr unsigned kIngredientListId = 65518;

  // The commands every table handles (besides the kind commands 9401 to 9404).
  static constexpr unsigned kCmdInsertLine = 56054;
  static constexpr unsigned kCmdDeleteLine = 56055;
  static constexpr unsigned kCmdEmbedRecipe = 56018;
  static constexpr unsigned kCmdCreateNutritionLink = 56090;
  static constexpr unsigned kCmdRemoveNutritionFunction = 56091;
  static constexpr unsigned kCmdResetNutritionFunction = 56093;
  static constexpr unsigned kCmdLineAnalysis = 9465;
  static constexpr unsigned kCmdIngredientQuantity = 9524;
  static constexpr unsigned kCmdSetServings = 9528;

  // The questions before a nutrition link is made (host strings).
  static constexpr unsigned kStrReplaceNutritionLink = 50130;
  static constexpr unsigned kStrLinkRecognizedIngredient = 50131;

  RZListTableBase();
  ~RZListTableBase() override;

  // --- The document ---

  // Binds the table to `object` (null: none) when it is another one: back to the top, the
  // document observed through the table, the rows filled.
  void SetDocument(RZRTCObject* object);
  RZRTCObject* GetDocument() const { return document.Get(); }
  // Tells the document's other observers that the table changed it, then refills the rows.
  // A derived table that makes one edit of several changes may hold the notice back until
  // the edit ends.
  virtual void NotifyDocumentChanged();
  // Closes the editor (committing what was typed) and empties it.
  void CloseEditor();
  // Every notice refills the rows.
  void Update(AFXChanged& notice) override;

  // --- The virtual operations of the tables, in slot order ---

  // Keeps the window's RZMenuTableParent interface (null when it has none).
  virtual void SetTableParent(CWnd* window);
  virtual RZMenuTableParent* GetTableParent() const;
  // Rebuilds the rows from the document; the base has none to build.
  virtual void FillRows();
  // Loads the pictures and gives the editor and the scroll step the table's look; the
  // derived table runs it once its window exists.
  virtual void InitTable();
  // Offers the objects of the selected rows on `source` as a reference list.
  virtual void PutReferenceLists(AFXDataSource* source);
  // Inserts the objects of a record stream at `row`: each record at its own source row when
  // `inPlace`, else one after the other from `row` on; with `takeSnapshot` the change is
  // recorded for undo. The number of rows used.
  virtual int InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned col, bool takeSnapshot,
                                  bool inPlace) = 0;
  // The row store (see RZRowStore).
  virtual void ClearRows();
  virtual int SetRow(const RowData& record, unsigned row);
  virtual void InsertRow(const RowData& record, unsigned row);
  virtual RowData& GetRow(unsigned row);
  virtual int ResetRow(unsigned row);
  // The highest row known to the control or to the store.
  virtual unsigned GetLastRow();
  // Inserts the recipes of an "RZ5Recipe" list at `row`; 1 when something changed.
  virtual int PasteRecipes(unsigned row, AFXDataObject* data) = 0;
  // Inserts the menu items of an "RZMenuItem-List" at `row`; 1 when something changed.
  virtual int InsertMenuItems(unsigned row, AFXDataObject* data) = 0;
  // Embeds a recipe chosen in the host's dialog at the caret row; 1 when something changed.
  int EmbedRecipe() override;
  // Whether the caret cell is valid and its row shows a menu item or is an empty row: where
  // a line can be embedded or inserted.
  bool IsCaretOnItemOrEmptyRow();
  // Enabled when the caret is on an item or empty row.
  virtual bool CanEmbedRecipe(AFXCmdUI* cmdUI);
  // Inserts a line at the caret; the base has no lines to insert.
  virtual void InsertLineAtCell();
  // Removes the caret row (RemoveRows) when the caret cell is valid.
  virtual void DeleteCaretLine();
  // Moves the editor to the text cell of `row`; 1 when the row was accepted.
  virtual int GoToRow(unsigned row, bool selectAll) = 0;
  // Runs a change of lines that a dialog makes (servings, quantities) and, when `change`
  // reports one, tells the document. The menu table records it as an undo step labelled
  // `labelId`. Whether something changed.
  virtual bool RecordLineChange(unsigned labelId, const std::function<bool()>& change);
  // Enabled when the caret row is a recipe line.
  virtual bool CanOpenEmbeddedRecipe(AFXCmdUI* cmdUI);
  // Has the host open the caret line's recipe, when it resolves to one.
  virtual void OpenEmbeddedRecipe();
  virtual void CreateNutritionLink() = 0;
  virtual void RemoveNutritionFunction() = 0;
  virtual void ResetNutritionFunction() = 0;

  // --- The grid control's operations, as the tables share them ---

  bool StartDrag(CPoint point) override;
  int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) override;
  // Commits what was typed, then settles the kind of the edited line: none for a line
  // without item or text, the preferences' default kind for a new line (an ingredient's
  // quantity is then asked at once).
  void UpdateEditorCell() override;
  // Pastes rows when CanPaste allows it, else clipboard text into the open editor.
  void Paste() override;
  // Clears the selected lines (ClearSelectedLines) and lays the columns out again.
  void Clear() override;
  // A valid caret cell on a meal, item or empty row, and "RZ5Recipe" or menu-item records
  // on the clipboard.
  bool CanPaste(AFXCmdUI* cmdUI = nullptr) override;
  // Pastes recipes (PasteRecipes), or else the first record stream of menus, days or menu
  // items (InsertClipboardRefs), at the caret row.
  void PasteRows() override;
  // Some cell selected and the caret row not an empty row.
  bool CanCopy(AFXCmdUI* cmdUI = nullptr) override;
  // Puts the selected rows on the clipboard as a record stream.
  void CopyRows() override;
  // As the grid's, with the editor's move recorded for undo and the ingredient fast-fill
  // list offered on ingredient lines (and on new lines when new lines are ingredients).
  void MoveEditor(const AFXCell& cell, bool selectAll = false) override;
  // GoToRow one row below or above the edited one.
  void MoveEditorDown() override;
  void MoveEditorUp() override;

  // --- Shared commands that the editor windows reach too ---

  // The row that the item commands act on (0: none): with a selection, the row of the
  // selected cells when they all lie on one item row; without, the edited row, else the
  // caret row, when it is an item row.
  unsigned GetTargetItemRow();
  // The servings command: a day or meal row first selected sets the servings of whole
  // meals; a recipe line as target gets its own servings. 1 when something changed.
  bool CanSetServings();
  int EditServings();
  // The quantity of the target ingredient line: one undo step, which the document hears.
  bool CanEditIngredientQuantity();
  int EditIngredientQuantity();
  // The nutrition analysis of the one selected ingredient or recipe line.
  bool CanAnalyzeLine(AFXCmdUI* cmdUI);
  void AnalyzeLine();
  // A new block holding the record stream of the selected rows, owned by the caller; null
  // when no row is selected.
  AFXGlobalHandle WriteSelectedRows();

  // The table whose history records this table's steps: the table itself, or, while lines
  // of its document are dragged from another table, that table, whose drag makes the drop
  // and the removal of the moved lines one step. The undo commands act through it.
  RZListTableBase& GetStepRecorder();
  // The same as the derived table's own class, which every table of its document is.
  // Requires: this table is a Table.
  template <class Table>
  Table& GetStepRecorderAs() {
    auto* recorder = dynamic_cast<Table*>(&GetStepRecorder());
    return recorder != nullptr ? *recorder : static_cast<Table&>(*this);
  }

 protected:
  // The menu item that the row shows; null for any other row.
  RZMenuItem* GetRowItem(unsigned row);
  // The caret row's item when the caret row is an item row of an ingredient; null otherwise.
  RZMenuItem* GetCaretIngredient();
  // Asks before a nutrition link is made for the item: whether to replace its real link
  // (host string 50130, with `replaceIcon`), or to go on for a text that the host already
  // knows as an ingredient (50131, a warning). True when the person goes on.
  bool ConfirmNutritionLink(const RZMenuItem& item, unsigned replaceIcon);
  // The host's nutrition-link dialog for the item; on OK the chosen link is set, or the
  // link removed when none was chosen. True when the item's link changed.
  bool EditNutritionLink(RZMenuItem& item);
  // The one row of the selected cells; 0 when none or more than one row is selected.
  unsigned GetSingleSelectedRow() const;
  // Opens the row menu at `screenPoint`, every item refreshed through the table's commands.
  void TrackRowMenu(CPoint screenPoint);

  // What a refill shows in a row, besides its object.
  struct RowFill {
    char kind = 0;
    std::string_view text;
    std::int32_t level = kEmptyRowLevel;
  };
  // Refills the rows: row i + 1 shows fills[i], the table gets `rowCount` rows (at least as
  // many), and every other entry of the store becomes the empty row; all take the look of
  // the preferences. `setObject(row, record)` gives each filled row its object: the record
  // still holds the object it held, which it keeps while that stands for the row (rows keep
  // their objects across refills). Only the rows whose kind, text or font changed are
  // measured again, in one layout.
  // Requires: a row's height depends on nothing of its record but its kind, text and font.
  void RefillRows(const std::vector<RowFill>& fills, unsigned rowCount,
                  const std::function<void(unsigned row, RowData& record)>& setObject);
  // Whether the record holds the child object at (entryTag, position) of `parent`.
  static bool HoldsChild(const RowData& record, const RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  // Drawing of the shared columns, called from the derived tables' DrawCell.
  void DrawKindCell(CDC& dc, const AFXCell& cell, const CRect& rect);
  void DrawRowNumberCell(CDC& dc, const AFXCell& cell, const CRect& rect);
  void DrawTextCell(CDC& dc, const AFXCell& cell, const CRect& rect);

  // --- Hooks of the property layer ---
  unsigned GetKindCol() const override { return kindCol; }
  unsigned GetTextCol() const override { return textCol; }
  AFXFastFillList* GetIngredientList() override;
  // Rows inserted or removed before others leave the store's records behind the grid's
  // rows: the next refill measures every row.
  void SizeChanged(unsigned row, unsigned removed, unsigned inserted) override;

  int OnCreate(const AFXCreateParams& params) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnRButtonDown(unsigned flags, CPoint point) override;
  void OnLButtonDblClk(unsigned flags, CPoint point) override;
  bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) override;
  const AFXCommandMap* GetCommandMap() const override;

  // The table's document; its client is the table's observer interface.
  AFXPtrLock<RZRTCObject> document;
  // One record per table row, entry 0 unused.
  RZRowStore rows;
  // The pictures 10600 to 10617 by id, once InitTable has run.
  std::map<int, AfxCanvas> icons;
  // The context menu the derived table loads; its first pop-up is the row menu.
  CMenu contextMenu;
  // The pop-up of contextMenu while it shows; null otherwise.
  CMenu* popupMenu = nullptr;
  // A 50 % dot pattern for the derived tables' grid lines.
  CBrush gridBrush;
  AfxCanvas popupArrow;
  RZMenuTableParent* tableParent = nullptr;
  // A child window of the table, once it exists.
  RZIngredientFFListBox* ingredientList = nullptr;
  // The columns, set by the derived table.
  unsigned popupCol = 0;
  unsigned numberCol = 0;
  unsigned kindCol = 0;
  unsigned textCol = 0;

 private:
  // The references of the selected rows' objects, and the selection of exactly the rows
  // whose objects they lead to.
  std::set<RZPersistentReference> SelectedRowReferences();
  void SelectRowsOf(const std::set<RZPersistentReference>& references);
  // The recipe the row's item embeds, when it resolves to one.
  AFXPtrLock<RZObject> ResolveEmbeddedRecipe(unsigned row);
  // Whether the record shows `fill` in the font `font`, as far as its height goes; a row the
  // store holds no record for shows nothing.
  bool RowShows(unsigned row, const RowFill& fill, const CFont& font);
  static bool Shows(const RowData& record, const RowFill& fill, const CFont& font);
  // Runs IngrQuantity for the ingredient line of `row`; 1 when stored. `asStep`: the change
  // is a line change of its own (RecordLineChange); otherwise it is part of the commit that
  // asks it.
  int EditQuantityOfRow(unsigned row, bool asStep);
  void OnInsertLine();
  void OnDeleteLine();
  void OnEmbedRecipe();
  void OnCut();
  void OnCopy();
  void OnPaste();
  void OnCreateNutritionLink();
  void OnRemoveNutritionFunction();
  void OnResetNutritionFunction();
  void OnLineAnalysis();
  void OnSetServings();
  void OnIngredientQuantity();
  void OnUpdateAlways(AFXCmdUI* cmdUI);
  void OnUpdateAnySelected(AFXCmdUI* cmdUI);
  void OnUpdateEmbedRecipe(AFXCmdUI* cmdUI);
  void OnUpdateCut(AFXCmdUI* cmdUI);
  void OnUpdateCopy(AFXCmdUI* cmdUI);
  void OnUpdatePaste(AFXCmdUI* cmdUI);
  void OnUpdateNutritionCommand(AFXCmdUI* cmdUI);
  void OnUpdateLineAnalysis(AFXCmdUI* cmdUI);
  void OnUpdateSetServings(AFXCmdUI* cmdUI);
  void OnUpdateIngredientQuantity(AFXCmdUI* cmdUI);

  // Rows moved in the grid since the last refill, without their records.
  bool rowsMovedSinceFill_ = false;
  // The table whose drag is running (drags are modal: one at a time); null otherwise.
  static RZListTableBase* tableDragging_;
};
