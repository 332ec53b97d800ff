#pragma once
// A tab control: a row of tabs along its top, each tab with a text and the page window it
// shows; the selected tab's page is shown over the area below the tabs and the others are
// hidden. Clicking another tab sends TCN_SELCHANGING, selects it and sends TCN_SELCHANGE.
#include <optional>
#include <string>
#include <vector>

#include "host/ui/controls/AFXControl.h"
#include "host/ui/paint/AFXColor.h"

class CTabCtrl : public AFXControl {
 public:
  // At `index` (past the end: at the end); the page may be null. Returns the index. The
  // first tab inserted becomes the selected one.
  int InsertItem(int index, const std::string& text, CWnd* page = nullptr);
  bool DeleteItem(int index);
  void DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(items_.size()); }
  std::string GetItemText(int index) const;
  CWnd* GetItemPage(int index) const;

  int GetCurSel() const { return selection_; }
  // Selects a tab and shows its page, without notifying; returns the previous selection,
  // or -1 for an index out of range (nothing changes).
  int SetCurSel(int index);

  // The tab under a point of the client area, or -1.
  int HitTest(CPoint point) const;
  CRect GetItemRect(int index) const;
  // Where the pages go, in the control's client coordinates.
  CRect GetPageRect() const;

  void SetTextColor(COLORREF color);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

 private:
  struct Item {
    std::string text;
    CWnd* page = nullptr;
  };
  int TabHeight() const;
  void PaintTab(CDC& dc, int index, COLORREF text);
  void ShowPages();
  void ChooseByUser(int index);

  std::vector<Item> items_;
  int selection_ = -1;
  std::optional<COLORREF> textColor_;
};
