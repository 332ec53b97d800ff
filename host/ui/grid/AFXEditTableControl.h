#pragma once
// The editable grid: a grid control with an editor cell, the cell whose text is being
// typed into a floating one-cell rich-edit editor (AFXCellEditor, a child window placed
// over the cell less its margins). The editor cell is (0, 0) while nothing is edited.
//
// Moving the editor (MoveEditor) first commits what was typed (UpdateEditorCell, which
// hands a modified text to SetCellData), then loads the new cell's text (LoadEditor).
// Clicking an editable cell moves the editor there; clicking elsewhere closes it. Keys
// reaching the table (also those the editor passes on): Tab and Shift+Tab go to the next
// and previous editable cell, Return and the down arrow one row down, the up arrow one
// row up, Escape takes back what was typed in the cell; a character typed with no editor
// open starts editing the caret cell with it.
//
// Row heights grow with the text: CalcRowHeight measures every cell's text wrapped in its
// column (the editor cell's text as it is being typed).
#include <memory>

#include "host/ui/grid/AFXTableControl.h"

class AFXCellEditor;

class AFXEditTableControl : public AFXTableControl {
 public:
  // The control id of the cell editor, whose notifications reach the table.
  static constexpr unsigned kEditorId = 65517;

  AFXEditTableControl();
  ~AFXEditTableControl() override;

  // --- The editor ---

  const AFXCell& GetEditorCell() const { return editorCell_; }
  // Null until the window exists.
  AFXCellEditor* GetCellEditor() const { return editor_; }
  bool IsEditorVisible() const;

  // Commits the edit, then: (0, 0) closes the editor; a cell outside the table or not
  // editable leaves it where it is; any other cell becomes the editor cell and the caret
  // cell, scrolled into view, with its text loaded (all of it selected when asked) and the
  // keyboard focus.
  virtual void MoveEditor(const AFXCell& cell, bool selectAll = false);
  // One row down or up from the editor cell (from the caret cell when nothing is edited),
  // in the same column.
  virtual void MoveEditorDown();
  virtual void MoveEditorUp();
  // Hands the editor's text to SetCellData when it was modified (clearing the flag); with
  // no editor cell, nothing happens.
  virtual void UpdateEditorCell();
  // Fills the editor for the editor cell: the column's text limit, the cell's text (all of
  // it selected when asked), the modified flag cleared.
  virtual void LoadEditor(bool selectAll);
  // Whether a cell may be edited; the default: every cell of the table.
  virtual bool IsEditableCell(const AFXCell& cell) const;
  // The next (or previous) editable cell in reading order after `cell` ((0, 0): from the
  // start, or the end going back); the cell is updated; false when there is none.
  bool GetNextEditableCell(AFXCell& cell, bool backward = false) const;

  // The text of each cell wrapped in its column, the tallest of them, plus the margins.
  int CalcRowHeight(unsigned row) const override;

  // While editing, copy, cut, paste and clear act on the editor's text (copy, cut and
  // clear when some of it is selected).
  void Copy() override;
  void Paste() override;
  void Clear() override;
  bool CanCopy(AFXCmdUI* cmdUI = nullptr) override;
  bool CanPaste(AFXCmdUI* cmdUI = nullptr) override;

 protected:
  // Makes the cell editor; called once as the window is created.
  virtual std::unique_ptr<AFXCellEditor> CreateEditor();
  // Told in MoveEditor just before the editor leaves the editor cell (already committed)
  // for `to`, a cell it will edit.
  virtual void BeforeEditorMove(const AFXCell& to);

  // The steps of MoveEditor, for tables that replace it.
  // Hides the editor (the table takes back its focus) and shows the cell's text again.
  void HideEditor();
  // Names the editor cell, without placing, loading or showing the editor.
  void SetEditorCell(const AFXCell& cell) { editorCell_ = cell; }
  // Puts the editor over the editor cell, less the margins.
  void PlaceEditor();
  // Scrolls the editor cell into view, places the editor there, shows it and gives it the
  // keyboard focus.
  void ShowEditor();

  void ClickCell(const AFXCell& cell, unsigned flags) override;
  void DragSelectCells(const AFXCell& anchor, const AFXCell& current) override;
  bool IsCellCovered(const AFXCell& cell) const override;
  void SizeChanged(unsigned row, unsigned removed, unsigned inserted) override;
  void GeometryChanged() override;

  int OnCreate(const AFXCreateParams& params) override;
  void OnDestroy() override;
  void OnSetFocus(CWnd* oldWindow) override;
  void OnLButtonDblClk(unsigned flags, CPoint point) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void OnChar(unsigned codePoint, unsigned repeat, unsigned flags) override;
  bool OnCommand(unsigned id, int code, CWnd* control) override;

 private:
  friend class AFXCellEditor;

  // The editor lost the focus to `newWindow`: a control of the same window gets the
  // typed text committed; a dialog or message box taking the focus for a while does not.
  void EditorLostFocus(CWnd* newWindow);
  // The editor's text changed: its row may need another height.
  void EditorTextChanged();

  AFXCell editorCell_;
  AFXCellEditor* editor_ = nullptr;  // a child window of the table
};
