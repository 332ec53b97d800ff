#pragma once
// A list box of text rows, kept in the order they are added (LBS_SORT is not honoured: the
// framework's lists are unsorted), with one selected row. A click or an arrow key changes
// the selection and, with LBS_NOTIFY, sends LBN_SELCHANGE; a double click sends LBN_DBLCLK.
// With LBS_WANTKEYBOARDINPUT a key first goes to the parent as a key-to-item message,
// whose answer is -2 (handled), -1 (default handling) or the row to select.
#include <string>

#include "host/ui/AFXVerticalScroll.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/controls/AFXStringItemList.h"

class CListBox : public AFXControl, public AFXVerticalScroll {
 public:
  // The index of the new row.
  int AddString(const std::string& text);
  // At `index` (-1: at the end); LB_ERR when the index is past the end.
  int InsertString(int index, const std::string& text);
  // The number of rows left, or LB_ERR.
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return rows_.GetCount(); }

  // The first row after `start` (-1: from the first row), wrapping around, whose text begins
  // with `prefix`, ignoring case; LB_ERR when none does.
  int FindString(int start, const std::string& prefix) const;
  // The same for a whole text.
  int FindStringExact(int start, const std::string& text) const;
  // The row's text, or an empty text (and LB_ERR from GetTextLen) for no such row.
  std::string GetText(int index) const;
  int GetTextLen(int index) const;

  // LB_ERR when there is no selection.
  int GetCurSel() const { return rows_.GetSelection(); }
  // -1 removes the selection; LB_ERR for an index past the end (the selection is then
  // removed too), else the index. Sends no notification.
  int SetCurSel(int index);
  // Selects the first row that FindString finds; its index or LB_ERR.
  int SelectString(int start, const std::string& prefix);

  int GetTopIndex() const { return top_; }
  void SetTopIndex(int index);
  // Scrolling by rows: the position is the top row, a page the rows that show whole.
  int GetVScrollPos() const override { return top_; }
  int GetVScrollRange() const override;
  int GetVScrollPage() const override { return VisibleRows(); }
  void SetVScrollPos(int pos) override;
  int GetItemHeight() const;
  // The row under a point of the client area, or LB_ERR.
  int ItemFromPoint(CPoint point) const;
  CRect GetItemRect(int index) const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnLButtonDblClk(unsigned flags, CPoint point) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) override;
  unsigned OnGetDlgCode() override;

 private:
  int VisibleRows() const;
  void EnsureVisible(int index);
  // Selects `index` as the person did: the parent hears of a change.
  void SelectByUser(int index);

  AFXStringItemList rows_;
  int top_ = 0;
};
