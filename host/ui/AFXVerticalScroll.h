#pragma once
// A control that scrolls its contents up and down (a table, a list box, a multi-line text):
// what its vertical scroll bar shows and how the bar moves it. Positions are in the
// control's own unit (pixels for a table or a text, rows for a list box), from 0 to the
// range; a page is what the control shows at once, in the same unit.
//
// The framework has no non-client area: whoever draws the bar of a control with WS_VSCROLL
// lays it over the control's right kBarWidth pixels. A control whose contents would be cut
// there (wrapped text) keeps them out of that strip.
class AFXVerticalScroll {
 public:
  static constexpr int kBarWidth = 12;

  virtual int GetVScrollPos() const = 0;
  // The largest position; 0 when everything shows.
  virtual int GetVScrollRange() const = 0;
  virtual int GetVScrollPage() const = 0;
  // Kept within 0 .. GetVScrollRange().
  virtual void SetVScrollPos(int pos) = 0;

 protected:
  ~AFXVerticalScroll() = default;
};
