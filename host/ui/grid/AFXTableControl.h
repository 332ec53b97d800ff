#pragma once
// The framework's grid control: a table of cells in rows and columns numbered from 1, the
// cell (0, 0) meaning none. It keeps the geometry (column widths, row heights, cell
// margins), the cell selection, a caret cell and the vertical scroll position, answers hit
// tests, and paints; what a cell holds and how it looks come from the derived table through
// GetCellData, SetCellData and DrawCell.
//
// Geometry. Row 1 starts at the top of the client area less the scroll position, column 1
// at its left edge; there is no horizontal scrolling. A row's height is either fixed
// (SetRowHeight) or computed by CalcRowHeight; computed heights are kept per row and
// brought up to date before the grid next needs them (painting, hit testing, scrolling):
// every row's after what they all depend on changed (the columns, a column width, the
// margins, the font, AdjustVScrollRange, which a table calls when the contents of its rows
// changed), one row's after InvalidateRowHeight, the new rows' after rows were added, and
// those RowsRefilled names after a table refilled its rows.
//
// Painting draws only the rows that meet the area being painted: its cost does not grow
// with the number of rows. The part below the last row is painted as rows of the default
// height, passed to DrawCell with `pastRows` set, so that a table can carry its look down
// to the bottom of the window.
//
// Input: a press on a cell makes it the caret cell and goes to ClickCell (the selection),
// one on the border of a column that is not fixed sizes the column, and with drag
// selection moving the pressed mouse selects the cells passed over; the arrow keys move the
// caret, the page keys and the wheel scroll. The Edit menu's copy, cut, paste, clear and
// select-all commands reach the replaceable operations below.
//
// Drag and drop: one drag format per control (SetDragFormat). The control is its own drop
// target (registered by InitDragDrop with kDropTarget): the drag loop calls DragOver,
// DragLeave and Drop, which ask the replaceable CanDropData, DrawInsertionPoint and
// DropData. A press on a selected cell of a drag source asks StartDrag.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/ui/AFXVerticalScroll.h"
#include "host/ui/clipboard/AFXDropEffect.h"
#include "host/ui/clipboard/AFXDropTarget.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/grid/AFXCell.h"
#include "host/ui/paint/AFXColor.h"

class AFXCmdUI;
class AFXDataObject;

class AFXTableControl : public AFXControl, public AFXDropTarget, public AFXVerticalScroll {
 public:
  // Modes of InitDragDrop, combined: cells may be dragged out of the control; the control
  // takes drops.
  static constexpr unsigned kDragSource = 1;
  static constexpr unsigned kDropTarget = 2;

  // Columns are this wide until SetColWidth says otherwise.
  static constexpr int kDefaultColWidth = 64;
  // How far from a column's right edge (either side) the mouse starts sizing the column.
  static constexpr int kSizingSlop = 2;

  // The colours of the default cell drawing.
  struct CellColors {
    COLORREF background;
    COLORREF text;
    COLORREF selectedBackground;
    COLORREF selectedText;
    COLORREF gridLines;
  };

  AFXTableControl();
  ~AFXTableControl() override;

  // --- Size ---

  // Rows and columns are added or taken away at the end; the data behind them is the
  // derived table's business (this does not call InsertRows or RemoveRows). Changing the
  // rows leaves the scroll position as it is until AdjustVScrollRange (or SetVScrollPos)
  // brings it into the new range.
  void SetTableSize(unsigned rows, unsigned cols);
  void GetTableSize(unsigned& rows, unsigned& cols) const;
  unsigned GetRowCount() const { return static_cast<unsigned>(rows_.size()); }
  unsigned GetColCount() const { return static_cast<unsigned>(cols_.size()); }
  // Inserts `count` rows so that the first of them has the number `row` (row count + 1
  // appends). Selection, caret and the cells that follow rows move with their rows.
  virtual void InsertRows(unsigned count, unsigned row);
  // Removes the rows firstRow .. firstRow + count - 1 (those that exist); selected cells
  // and the caret in them go.
  virtual void RemoveRows(unsigned count, unsigned firstRow);
  // Whether the cell lies inside the table.
  bool IsValidCell(const AFXCell& cell) const;

  // --- Columns ---

  // Requires: 1 <= col <= GetColCount() for the setters; the getters answer 0 (false) for
  // any other column.
  void SetColWidth(unsigned col, int width);
  int GetColWidth(unsigned col) const;
  // A fixed column cannot be sized with the mouse.
  void SetColumnFixed(unsigned col, bool fixed = true);
  bool IsColumnFixed(unsigned col) const;
  // At most `limit` characters are typed into the column's cells (0: the editor's default).
  void SetColTextLimit(unsigned col, int limit);
  int GetColTextLimit(unsigned col) const;
  // The left edge of the column, in client coordinates; the right edge of the last column
  // for GetColCount() + 1.
  int GetColLeft(unsigned col) const;
  int GetTableWidth() const;

  // --- Rows ---

  // Gives the row a fixed height; 0 gives it back to CalcRowHeight.
  void SetRowHeight(unsigned row, int height);
  // 0 for a row that does not exist.
  int GetRowHeight(unsigned row) const;
  // The height a row needs; the default is the default row height. Asked for every row
  // whose height is not fixed, whenever the layout is brought up to date.
  virtual int CalcRowHeight(unsigned row) const;
  // 0: one line of the control's font plus the top and bottom margins.
  void SetDefaultRowHeight(int height);
  int GetDefaultRowHeight() const;
  // The height of all rows together.
  int GetTableHeight() const;

  // --- Look ---

  // Space kept free inside each cell (left, top, right, bottom) for its text and editor.
  void SetCellMargins(const CRect& margins);
  const CRect& GetCellMargins() const { return margins_; }
  void SetCellColors(const CellColors& colors);
  const CellColors& GetCellColors() const { return colors_; }

  // --- Selection ---

  // Selecting or unselecting a cell outside the table does nothing. The cells whose state
  // changed are refreshed.
  virtual void SelectCell(const AFXCell& cell);
  virtual void UnselectCell(const AFXCell& cell);
  virtual void UnselectAllCells();
  // Every cell of the table; tables where Select All makes no sense replace it.
  virtual void SelectAllCells();
  // Every cell of the rectangle with the two cells as corners.
  void SelectCellRange(const AFXCell& first, const AFXCell& last);
  bool CellIsSelected(const AFXCell& cell) const;
  bool AnyCellSelected() const { return !selected_.empty(); }
  // The selected cells' text as CopyRows lays it out; empty with no selection.
  std::string GetSelectionText() const;
  // The cells walked in reading order: from (0, 0) the first cell (the first selected one);
  // from any other cell the one after it. The cell is updated; false (the cell left as it
  // was) when there is none.
  virtual bool GetNextCell(AFXCell& cell) const;
  virtual bool GetNextSelectedCell(AFXCell& cell) const;
  // The cell from which Shift-clicks and drag selection extend the selection.
  const AFXCell& GetSelectionAnchor() const { return anchor_; }
  void SetSelectionAnchor(const AFXCell& cell) { anchor_ = cell; }

  // --- Caret ---

  // The current cell of keyboard and menu commands; (0, 0) when none. A cell outside the
  // table is refused.
  const AFXCell& GetCaretCell() const { return caret_; }
  void SetCaretCell(const AFXCell& cell);

  // --- Hit testing (client coordinates, scrolling included) ---

  // The cell under the point; false and (0, 0) when the point is on no cell.
  bool GetCellHitBy(CPoint point, AFXCell& cell) const;
  // The cell's rectangle; false when the cell is not in the table.
  bool GetLocalCellRect(const AFXCell& cell, CRect& rect) const;
  // The cells that meet the rectangle, as the corners of the block they form; false when
  // it meets none.
  bool FetchIntersectingCells(const CRect& rect, AFXCell& topLeft, AFXCell& bottomRight) const;
  // The column whose right border lies under the point, where the mouse sizes it; 0 when
  // the point is on no border of a column that is not fixed.
  unsigned GetColumnBorderHitBy(CPoint point) const;

  // --- Refresh ---

  void RefreshCell(const AFXCell& cell);
  // Every cell of the rectangle with the two cells as corners.
  void RefreshCellRange(const AFXCell& first, const AFXCell& last);

  // --- Vertical scrolling (pixels) ---

  // Kept within 0 .. GetVScrollRange().
  void SetVScrollPos(int pos) override;
  int GetVScrollPos() const override { return scrollPos_; }
  // The largest position: how far the rows reach below the client area, never below 0.
  int GetVScrollRange() const override;
  int GetVScrollPage() const override { return GetClientRect().Height(); }
  // Brings the row heights up to date now (the rows' contents changed) and the position
  // back into the range.
  void AdjustVScrollRange();
  // The same for the rows whose heights are to be computed again (the others keep theirs).
  void UpdateVScrollRange();
  // One line of scrolling (the wheel, ScrollLines); 0: the default row height.
  void SetVScrollStep(int pixels);
  int GetVScrollStep() const;
  void ScrollLines(int lines);
  // Scrolls as little as needed for the cell's row to show (its top when it is taller than
  // the client area).
  void ScrollCellIntoView(const AFXCell& cell);

  // --- What the derived table answers ---

  // The text of a cell; none when the table has no data for it (the default).
  virtual std::optional<std::string> GetCellData(const AFXCell& cell) const;
  // Stores a cell's text (none: no text); the default keeps nothing.
  virtual void SetCellData(const AFXCell& cell, std::optional<std::string> text);
  // Paints one cell into `rect`. With `pastRows` the cell lies below the last row (its
  // row number is past the row count) and stands for the empty space there. The default
  // fills the background (the selected one for a selected cell), draws the cell's text
  // inside the margins, wrapped at words, and a grid line along the bottom and right
  // edges. The device context's state is saved around each call.
  virtual void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows);

  // --- Drag and drop ---

  // Takes the mode; with kDropTarget the control takes drops from then on (from its
  // creation when it does not exist yet), without it no longer.
  void InitDragDrop(unsigned mode);
  unsigned GetDragDropMode() const { return dragMode_; }
  // Dragging out of the control may be turned off for a while (InitDragDrop turns it on).
  void EnableDrag(bool enable = true) { dragEnabled_ = enable; }
  bool IsDragEnabled() const { return dragEnabled_ && (dragMode_ & kDragSource) != 0; }
  // The clipboard format of the data this control drags and, by default, accepts.
  void SetDragFormat(unsigned format) { dragFormat_ = format; }
  unsigned GetDragFormat() const { return dragFormat_; }
  // With drag selection, pressing on a cell and moving over others selects the block
  // between them.
  virtual void SetUseDragSelect(bool use);
  bool GetUseDragSelect() const { return useDragSelect_; }
  // Whether a drag that started in this control is running.
  bool IsDragging() const { return dragging_; }
  // Where the dragged data is over the control (client coordinates), while it is.
  CPoint GetDragPoint() const { return dragPoint_; }

  // Starts dragging from a press at `point` on a selected cell; true when the press became
  // a drag that dropped (the click is then done). The default drags a copy of the text of
  // the selected cells, laid out as CopyRows writes it, in the drag format, once the mouse
  // leaves a 10 x 10 square around the point.
  virtual bool StartDrag(CPoint point);
  // Whether a drop of `data` at the drag point would be taken. The default: the control
  // takes drops, the point is on a cell, and the data holds the drag format.
  virtual bool CanDropData(AFXDataObject* data);
  // Shows (show non-zero) or takes away the mark of where a drop at `point` would go. The
  // default shows nothing.
  virtual void DrawInsertionPoint(CPoint point, int show);
  // Takes the dropped data; the answer is non-zero when something was taken. The default
  // takes text in the drag format and pastes it at the cell under the point, as PasteRows
  // does.
  virtual int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point);

  // The drop target's answers to the drag loop. DragOver answers whether a drop there
  // would be taken; Drop answers what DropData answered (0 when refused).
  bool DragOver(AFXDataObject* data, CPoint point) override;
  void DragLeave() override;
  int Drop(AFXDataObject* data, DROPEFFECT effect, CPoint point) override;

  // --- Edit commands ---

  // Copy, then Clear.
  virtual void Cut();
  // The default copies the selected cells (CopyRows).
  virtual void Copy();
  // The default pastes rows when CanPaste allows it.
  virtual void Paste();
  // The default empties the text of every selected cell (SetCellData with no text).
  virtual void Clear();
  // The default puts the text of the selected cells on the clipboard: one line per row
  // that has selected cells, each holding the columns of the whole selection separated by
  // tabs (empty for the cells not selected).
  virtual void CopyRows();
  // The default puts clipboard text in that layout into the cells from the caret cell on.
  virtual void PasteRows();
  // Enabling of copy and paste; also set on `cmdUI` when it is given. The defaults: some
  // cell is selected; there is a caret cell and the clipboard holds text.
  virtual bool CanCopy(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanPaste(AFXCmdUI* cmdUI = nullptr);

 protected:
  // What a click on a cell does to the selection (the cell is (0, 0) for a click on no
  // cell). The default: a plain click on a cell that is not selected selects it alone and
  // makes it the anchor (one on a selected cell keeps the selection, which it may drag);
  // Shift selects the block from the anchor; Ctrl toggles the cell; a plain click on no
  // cell unselects everything.
  virtual void ClickCell(const AFXCell& cell, unsigned flags);
  // Drag selection reached `current`: the default selects the block from `anchor` to it,
  // alone.
  virtual void DragSelectCells(const AFXCell& anchor, const AFXCell& current);
  // Whether a window lies over the cell (a cell editor), so that its text is not drawn.
  virtual bool IsCellCovered(const AFXCell& cell) const;
  // Told after rows were removed at `row` (`removed` of them) or inserted there
  // (`inserted`), once the grid's own cells have moved; both 0 when only the column count
  // changed.
  virtual void SizeChanged(unsigned row, unsigned removed, unsigned inserted);
  // Told after the scroll position or the layout changed, so that windows placed over
  // cells can follow.
  virtual void GeometryChanged();
  // Marks a row's height for computing again.
  void InvalidateRowHeight(unsigned row);
  // Marks every row's height for computing again.
  void InvalidateLayout();
  // For a table that refilled its rows: the contents of the rows first .. first + removed - 1
  // gave way to `inserted` rows of new contents, and the row count changed by as many (rows
  // taken away or added at the end, as SetTableSize does). The rows before keep their
  // heights, those after keep theirs as they move up or down with their contents, and the
  // new ones are measured. Unlike InsertRows and RemoveRows, nothing else moves: the
  // selection, the caret and the editor stay on the cells they were on.
  void RowsRefilled(unsigned first, unsigned removed, unsigned inserted);
  // While a drag started here runs (the derived StartDrag sets it around its drag loop).
  void SetDragging(bool dragging) { dragging_ = dragging; }

  int OnCreate(const AFXCreateParams& params) override;
  void OnDestroy() override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  bool OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnLButtonUp(unsigned flags, CPoint point) override;
  void OnMouseMove(unsigned flags, CPoint point) override;
  bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  unsigned OnGetDlgCode() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  struct Column {
    int width = kDefaultColWidth;
    bool fixed = false;
    int textLimit = 0;
  };
  enum class Tracking { kNone, kSizing, kSelecting };

  // A height still to be computed.
  static constexpr int kUnmeasured = -1;

  // Some rows' heights are to be computed again: the tops follow, and the area is repainted.
  void RowsChanged();
  // Brings the computed row heights and the row tops up to date.
  void EnsureLayout() const;
  // The row whose span holds the content offset y (0: none); rows past the end are not
  // counted.
  unsigned RowAtOffset(int y) const;
  int RowTop(unsigned row) const;  // content offset; row count + 1: the table height
  // The cell's rectangle, rows past the last one included (they have the default height).
  CRect CellRect(const AFXCell& cell) const;
  void MoveCaretBy(int rows, int cols);
  void PaintRow(CDC& dc, unsigned row, int top, int height, bool pastRows, const CRect& clip);
  void SetSelected(const AFXCell& cell, bool selected);
  // Puts text laid out as CopyRows writes it into the cells from `start` on (those inside
  // the table); whether any cell got text.
  bool PasteText(const std::string& text, const AFXCell& start);
  void OnEditCopy();
  void OnEditCut();
  void OnEditPaste();
  void OnEditClear();
  void OnEditSelectAll();
  void OnUpdateEditCopy(AFXCmdUI* cmdUI);
  void OnUpdateEditPaste(AFXCmdUI* cmdUI);
  void OnUpdateEditClear(AFXCmdUI* cmdUI);

  std::vector<Column> cols_;
  std::vector<int> rows_;  // per row: its fixed height, 0 when computed
  mutable std::vector<int> heights_;  // per row: its height, or kUnmeasured
  mutable std::vector<int> tops_;  // tops_[i]: content offset of row i + 1; one more entry
  mutable bool layoutPending_ = true;  // some height is kUnmeasured, or the tops are stale
  mutable CFont layoutFont_;
  int defaultRowHeight_ = 0;
  CRect margins_{2, 1, 2, 1};
  CellColors colors_;

  std::set<AFXCell> selected_;
  AFXCell anchor_;
  AFXCell caret_;

  int scrollPos_ = 0;
  int scrollStep_ = 0;

  Tracking tracking_ = Tracking::kNone;
  unsigned sizingCol_ = 0;
  AFXCell dragCell_;  // the cell drag selection last reached

  unsigned dragMode_ = 0;
  bool dragEnabled_ = false;
  unsigned dragFormat_ = 0;
  bool useDragSelect_ = false;
  bool dragging_ = false;
  CPoint dragPoint_;
};
