#pragma once
// Push buttons, check boxes, radio buttons and group boxes, by the kind in their style
// (BS_...). A click (mouse released over the button, or the space bar) sends BN_CLICKED to
// the parent; automatic check boxes and radio buttons change their check first.
#include "host/ui/controls/AFXControl.h"

class CButton : public AFXControl {
 public:
  unsigned GetButtonStyle() const { return GetStyle() & 0x000Fu; }
  // 0 unchecked, 1 checked.
  int GetCheck() const { return check_; }
  void SetCheck(int check);
  // Pressed: the mouse went down on it and is still over it.
  bool IsPressed() const { return pressed_ && hot_; }
  // What a click does: the check changes as its kind says and the parent hears of it.
  void Click();

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnMouseMove(unsigned flags, CPoint point) override;
  void OnLButtonUp(unsigned flags, CPoint point) override;
  void OnLButtonDblClk(unsigned flags, CPoint point) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void OnSetFocus(CWnd* oldWindow) override;
  void OnKillFocus(CWnd* newWindow) override;

  bool IsFocused() const { return focused_; }
  // The face of a push button: fill, frame and caption; picture buttons replace it.
  virtual void PaintPushButton(CDC& dc, const CRect& rect);

 private:
  void PaintCheckOrRadio(CDC& dc, const CRect& rect, bool radio);
  void PaintGroupBox(CDC& dc, const CRect& rect);

  int check_ = 0;
  bool pressed_ = false;  // the mouse went down on the button and is held
  bool hot_ = false;      // ... and is over it
  bool focused_ = false;
};
