#pragma once
// A menu bar: the top-level titles of its parent window's menu (CWnd::GetMenu) in a strip,
// each with its mnemonic underlined. A click on a title, Alt with its mnemonic, or F10 for the
// first title (keys the parent's PreTranslateMessage passes to TranslateMenuKey), opens the title's pop-up below it through
// TrackPopupMenu with the parent as owner, so that the parent's update handlers set the
// items' enabling and texts before it shows; the command chosen is then posted to the
// parent. While a pop-up is open, Left and Right in it move to the neighbouring title, and
// the mouse over another title opens that one.
//
// The bar owns no menu: it shows whatever menu its parent has at the moment it paints or
// opens, so a parent that changes its menu only needs to repaint the bar.
#include <string>

#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXControl.h"

class AFXMenuBar : public AFXControl {
 public:
  // The height the bar needs for its font.
  int GetBarHeight() const;
  int GetTitleCount() const;
  // The title's text with its "&" mark; empty for an index out of range.
  std::string GetTitleText(int index) const;
  bool IsTitleEnabled(int index) const;
  // In client coordinates; empty for an index out of range.
  CRect GetTitleRect(int index) const;
  // The title under a point of the client area, or -1.
  int HitTest(CPoint point) const;
  // The title whose pop-up is open; -1 when none is.
  int GetOpenTitle() const { return open_; }

  // For the parent's PreTranslateMessage: a key pressed with Alt alone that is the mnemonic
  // of an enabled title opens that title, F10 alone the first enabled title, with its first
  // item highlighted. False (and nothing done) for any other message.
  bool TranslateMenuKey(const AFXMessage& message);
  // Opens title `index` and follows the person from title to title until a command is chosen
  // or the menu is dismissed. A title that is a command, not a pop-up, posts its command.
  void OpenTitle(int index, bool fromKeyboard);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnMouseMove(unsigned flags, CPoint point) override;

 private:
  CMenu* GetBarMenu() const;
  // Null for an index out of range.
  const CMenu::Item* GetTitle(int index) const;
  // The next enabled title from `index` in `step` direction, wrapping; -1 when none.
  int Neighbour(int index, int step) const;

  int open_ = -1;
  // The pop-up open now, while OpenTitle runs; null otherwise.
  CMenu::BarPopup* tracking_ = nullptr;
};
