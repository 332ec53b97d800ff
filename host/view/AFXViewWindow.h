#pragma once
// The side of a window that a view drives: a window class that shows a view also derives
// from this interface (RZMealsDlg : ..., public AFXViewWindow).
class CWnd;

class AFXViewWindow {
 public:
  virtual ~AFXViewWindow() = default;

  // The window itself. Requires: the object that implements this interface is that window.
  virtual CWnd* GetViewWnd() = 0;
  // Whether the window may be hidden or closed now; an editor may ask to save first and
  // refuse when the person cancels. The default always agrees.
  virtual bool QueryHideView() { return true; }
  // The view is brought to the front. The default gives the window the keyboard focus,
  // unless one of its controls has it.
  virtual void ActivateView();
};
