#pragma once
// The editable table of one menu's items, in the menu editor. Row r shows the item at
// position r - 1; the rows after the last item are empty rows: at least one, and enough for
// kMinRows rows in all. Four fixed columns: the pop-up arrow (a click opens the row menu), the
// row-number buttons (a click selects rows), the kind icon and the item's text, the only
// editable column.
//
// Typing into a cell changes the item at once (an empty row first gets its item, and the
// rows above it empty ones); the host's editable table records the editor's moves for undo.
// Every other change the table makes to its menu (line commands, recipes, pasted and
// dropped lines, kinds, nutrition links) is recorded as an RZMenuTableUndo holding the whole
// menu before and after it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/rtc/RTCStatus.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/CToolTipCtrl.h"
#include "table/RZListTableBase.h"
#include "table/RZRowToolTips.h"

class RZMenu;
class RZSharedMemFile;

class RZMenuTable : public RZListTableBase {
 public:
  // The columns.
  static constexpr unsigned kPopupCol = 1;
  static constexpr unsigned kNumberCol = 2;
  static constexpr unsigned kKindCol = 3;
  static constexpr unsigned kTextCol = 4;
  static constexpr unsigned kColCount = 4;
  static constexpr int kPopupWidth = 10;
  static constexpr int kNumberWidth = 40;
  static constexpr int kKindWidth = 25;
  // The text column takes the rest of the client width.
  static constexpr int kFixedWidth = kPopupWidth + kNumberWidth + kKindWidth;
  static constexpr int kTextLimit = 25000;

  static constexpr unsigned kMinRows = 60;
  static constexpr int kMinRowHeight = 16;

  // The style bits of the table's window: CreateTable's whole style, and what Create adds to
  // the style it is given (after taking the horizontal scroll bar away).
  static constexpr unsigned kTableStyleBits = 0x0000A000;
  static constexpr unsigned kCreateTableStyle = WS_CHILD | WS_VISIBLE | kTableStyleBits;
  static constexpr unsigned kAddedStyle = WS_VSCROLL | kTableStyleBits;

  // The tips are at most this long (the tools themselves: RZRowToolTips).
  static constexpr std::size_t kMaxTipChars = 79;

  // The host's strings the table uses.
  static constexpr unsigned kStrUndoDeleteLines = 50004;
  static constexpr unsigned kStrUndoInsertLine = 50005;
  static constexpr unsigned kStrUndoClearLines = 50027;

  RZMenuTable();
  ~RZMenuTable() override;

  // Creates a table of type Table (an RZMenuTable, or a wrapper of one) as a child of
  // `parent`, whose RZMenuTableParent interface becomes the table parent. The style loses
  // the horizontal scroll bar and gains kAddedStyle. Null when the creation was refused.
  // Requires: parent is not null.
  template <class Table = RZMenuTable>
  static Table* Create(unsigned style, const CRect& rect, CWnd* parent, unsigned id) {
    auto table = std::make_unique<Table>();
    table->SetTableParent(parent);
    return parent->CreateChild(std::move(table), AFXCreateParams{"", "", TableStyle(style), rect, id});
  }
  // Create with kCreateTableStyle.
  template <class Table = RZMenuTable>
  static Table* CreateTable(const CRect& rect, CWnd* parent, unsigned id) {
    return Create<Table>(kCreateTableStyle, rect, parent, id);
  }

  // The menu shown; null when none is.
  RZMenu* GetMenuDocument() const;

  // --- Snapshots and undo ---

  // Appends an image of the whole menu to the file (nothing without a menu, or when the
  // menu has no byte form).
  RTCStatus WriteMenuSnapshot(RZSharedMemFile& file);
  // Replaces all of the menu's data by the image read from the file; an empty file changes
  // nothing.
  RTCStatus ReadMenuSnapshot(RZSharedMemFile& file);
  // What undo and redo do: the menu takes the image of the block (a null or empty block
  // changes nothing), no cell stays selected, the document is told, and an open editor
  // follows its line.
  void RestoreMenuSnapshot(AFXGlobalHandle block);

  // Every row up to `row` gets an item: new items are appended without kind and bound to
  // their rows. Whether any was made; the caller tells the document.
  bool EnsureItems(unsigned row);

  // The row from which Shift-clicks in the row-number column extend the selection; 0 before
  // the first click there.
  unsigned GetAnchorRow() const { return anchorRow_; }
  const CToolTipCtrl& GetToolTip() const { return tips_.GetControl(); }
  // The ids of the tooltip tools now registered.
  const std::vector<unsigned>& GetToolIds() const { return tips_.GetToolIds(); }

  // --- The grid's operations ---

  // The menu table never selects by dragging.
  void SetUseDragSelect(bool use) override;
  std::optional<std::string> GetCellData(const AFXCell& cell) const override;
  // Stores typed text or a kind; changes nothing that is already so.
  void SetCellData(const AFXCell& cell, std::optional<std::string> text) override;
  // The text column, and (0, 0) so that the editor can close.
  bool IsEditableCell(const AFXCell& cell) const override;
  // Also notes which line the editor is open on, for FollowEditedLine.
  void LoadEditor(bool selectAll) override;
  int CalcRowHeight(unsigned row) const override;
  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override;
  // Removes the items of the rows from the menu, then the rows, then tells the document.
  void RemoveRows(unsigned count, unsigned firstRow) override;
  bool CanDropData(AFXDataObject* data) override;
  // Recipes, meals and menu items dropped at a row. A drop of meals only ever copies them:
  // it never answers a move, so that the source keeps what was dragged.
  int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) override;

  // --- The table base's operations ---

  void InitTable() override;
  void FillRows() override;
  // An unregistered menu is let go of (its unsaved changes reverted); the header and media
  // notices are the editor window's; anything else refills the rows, the open editor
  // following its line.
  void Update(AFXChanged& notice) override;
  AFXPtrLock<RZRTCObject> GetRowObject(const AFXCell& cell) override;
  AFXPtrLock<RZRTCObject> GetRowDocument(const AFXCell& cell) override;
  RTCTag GetRowObjectTag(const AFXCell& cell) override;
  // Rows 1 to row count + 1 are accepted.
  int GoToRow(unsigned row, bool selectAll) override;
  // The quantity and servings dialogs' changes are undo steps like the line commands.
  bool RecordLineChange(unsigned labelId, const std::function<bool()>& change) override;
  int ChangeRowProperty(char kind) override;
  int EmbedRecipe() override;
  void InsertLineAtCell() override;
  void DeleteSelectedLines() override;
  void ClearSelectedLines() override;
  void CreateNutritionLink() override;
  void RemoveNutritionFunction() override;
  void ResetNutritionFunction() override;
  // The recipes go together, in list order, before the line of `row` (after the menu's
  // last line for a row past it); selected rows from `row` on are replaced, one recipe each.
  int PasteRecipes(unsigned row, AFXDataObject* data) override;
  // Menu items, and the items of meals and of days' meals, placed as PasteRecipes places
  // recipes, or each record at its own source row when `inPlace`.
  int InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned col, bool takeSnapshot,
                          bool inPlace) override;
  // The menu table takes menu items as records, never as references: nothing is inserted.
  int InsertMenuItems(unsigned row, AFXDataObject* data) override;

 protected:
  int OnCreate(const AFXCreateParams& params) override;
  void OnDestroy() override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnChar(unsigned codePoint, unsigned repeat, unsigned flags) override;
  bool OnNeedToolTipText(AFXToolTipRequest& request) override;
  // A row's state is its line's whole property list, so that undoing typing gives the line
  // back with its kind and quantity as they were.
  RowState SaveRowState(unsigned row) override;
  void RestoreRowState(unsigned row, const std::vector<std::uint8_t>& state) override;
  // Mouse moves and button presses and releases go to the tooltip control first.
  bool PreTranslateMessage(const AFXMessage& message) override;

 private:
  static unsigned TableStyle(unsigned style) { return (style & ~WS_HSCROLL) | kAddedStyle; }

  // Runs `change` between two images of the menu; when it reports a change, or always with
  // `always`, records both as one undo step labelled `labelId`. The document is told once at
  // the end, when the step is recorded or the change told it (its own notices, and those of
  // steps run within it, are held back until then). Without a menu nothing runs. Returns
  // what the change reported.
  bool RunWrapped(unsigned labelId, bool always, const std::function<bool()>& change);
  // Within a wrapped change only refills the rows, and notes that the document is to be told.
  void NotifyDocumentChanged() override;
  // Removes the lines of the rows (their items, then the grid's rows) without telling the
  // document: the edit that calls it tells it once.
  void RemoveLines(const std::set<unsigned>& rows);
  // After a refill that another window's change or an undo caused: the open editor moves
  // to the row of the line it was opened on (a new line: `pastLines` rows past the last
  // line), keeping what was typed, so that it is committed to its own line.
  void FollowEditedLine(const AFXCell& edited, unsigned pastLines);
  // For an editor open on a new line: how many rows past the last line it is; else 0.
  unsigned RowsPastTheLines(const AFXCell& edited);
  // Whether every line the records bring can be stored in the menu: nested no deeper than
  // the store's reader takes once it stands in the menu. The reader is rewound.
  bool LinesFitTheMenu(RZRecordReader& records);
  // Whether the row counts as selected for pastes and drops (its row-number cell is).
  bool IsRowSelected(unsigned row) const;
  // A click on a row number: the rows from the anchor to it, or (Ctrl) this row as well.
  void SelectRowsFromNumber(unsigned row, unsigned flags);
  void LayoutColumns(int clientWidth);
  void DrawGridLines(CDC& dc, const CRect& rect);
  // The text of the kind tool over the row: by kind, and for ingredients by their link.
  std::string KindTipText(unsigned row);

  RZRowToolTips tips_{kMaxTipChars};
  unsigned anchorRow_ = 0;
  // The identity of the item the editor was opened on; 0 for a new line.
  std::int64_t editedLine_ = 0;
  // How many wrapped changes are running, and whether one of them held a notice back.
  unsigned wrapDepth_ = 0;
  bool noticeHeld_ = false;
};
