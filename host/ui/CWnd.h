#pragma once
// A window: the node of the window tree that tests drive headless and the program presents.
// A window owns its child windows (CreateChild); a top-level window (a dialog, a pop-up) is
// owned by whoever created it and may name an owner window. Every live window has a handle
// that is never reused, so queued messages and weak links to a window that went are dropped
// instead of reaching freed memory.
//
// There is no non-client area: the client rectangle is the window rectangle moved to (0, 0).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/rtc/RZRequire.h"
#include "host/ui/AFXCmdTarget.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"

class AFXAccelTable;
class AFXBrush;
class CDC;
class CMenu;

using AFXHandle = std::uint64_t;

class CWnd : public AFXCmdTarget {
 public:
  CWnd();
  // Destroys the window if it still exists; derived classes' OnDestroy has already run when
  // the owner destroyed it with DestroyWindow, which is the normal way for a window to go.
  ~CWnd() override;

  // --- Creation and destruction ---

  // Creates this object as a top-level window (no WS_CHILD) with an optional owner. Runs
  // PreCreateWindow, then OnCreate; returns false when OnCreate refused (-1).
  bool CreateEx(const AFXCreateParams& params, CWnd* owner = nullptr);
  // Creates `child` as a child window of this one (WS_CHILD is added) and takes it over.
  // Returns it, or null when its creation was refused (the child is then deleted).
  CWnd* CreateChild(std::unique_ptr<CWnd> child, const AFXCreateParams& params);
  template <class T>
  T* CreateChild(std::unique_ptr<T> child, const AFXCreateParams& params) {
    return static_cast<T*>(CreateChild(std::unique_ptr<CWnd>(std::move(child)), params));
  }
  // Destroys the window: OnDestroy of the window (its children still exist), then its
  // children, each the same way. A child is then taken from its parent and deleted, at once
  // when no message is being handled, else when the outermost handler returns.
  bool DestroyWindow();

  // Zero when the window is not created (or destroyed).
  AFXHandle GetSafeHwnd() const { return handle_; }
  bool IsWindow() const { return handle_ != 0; }
  // The live window with this handle, or null.
  static CWnd* FromHandle(AFXHandle handle);
  // The live top-level windows, in creation order.
  static std::vector<CWnd*> GetTopLevelWindows();

  // --- Tree ---

  CWnd* GetParent() const { return parent_; }
  // The owner of a top-level window, or the parent of a child; SetOwner changes who gets
  // a window's notifications when it is not its parent.
  CWnd* GetOwner() const { return owner_ != nullptr ? owner_ : parent_; }
  void SetOwner(CWnd* owner) { owner_ = owner; }
  CWnd* GetTopLevelParent();
  // Whether `window` is a descendant of this window.
  bool IsChild(const CWnd* window) const;
  std::size_t GetChildCount() const { return children_.size(); }
  // Children in creation order (which is also the tab order). Requires: i < GetChildCount().
  CWnd* GetChild(std::size_t i) const {
    RZ_REQUIRE(i < children_.size());
    return children_[i].get();
  }
  unsigned GetDlgCtrlID() const { return id_; }
  void SetDlgCtrlID(unsigned id) { id_ = id; }
  // The direct child with this control id, or null.
  CWnd* GetDlgItem(unsigned id) const;
  const std::string& GetClassName() const { return className_; }

  // --- Geometry (pixels) ---

  // In screen coordinates.
  void GetWindowRect(CRect* rect) const;
  CRect GetWindowRect() const;
  // In the parent's client coordinates (screen for a top-level window), as MoveWindow takes it.
  CRect GetRectInParent() const { return rect_; }
  void GetClientRect(CRect* rect) const;
  CRect GetClientRect() const;
  // `rect` is in the parent's client coordinates (screen for a top-level window). Sends
  // OnSize when the size changed.
  void MoveWindow(const CRect& rect, bool repaint = true);
  void ClientToScreen(CPoint* point) const;
  void ClientToScreen(CRect* rect) const;
  void ScreenToClient(CPoint* point) const;
  void ScreenToClient(CRect* rect) const;
  // The deepest visible descendant (or this window) under a point in client coordinates.
  CWnd* ChildWindowFromPoint(CPoint point);

  // --- Style, text, visibility, enabling ---

  unsigned GetStyle() const { return style_; }
  void ModifyStyle(unsigned remove, unsigned add) { style_ = (style_ & ~remove) | add; }
  // UTF-8.
  void SetWindowText(const std::string& text);
  const std::string& GetWindowText() const { return text_; }
  void SetDlgItemText(unsigned id, const std::string& text);
  // Empty when there is no such child.
  std::string GetDlgItemText(unsigned id) const;
  // SW_SHOW or SW_HIDE; returns whether the window was visible before.
  bool ShowWindow(int command);
  // Visible itself and every ancestor visible.
  bool IsWindowVisible() const;
  // Returns whether the window was disabled before. A window that loses its enabling loses
  // the focus too.
  bool EnableWindow(bool enable = true);
  // Enabled itself (its own WS_DISABLED bit).
  bool IsWindowEnabled() const { return (style_ & WS_DISABLED) == 0; }

  // --- Focus, capture, tab order ---

  // Gives this window the keyboard focus (OnKillFocus to the old one, then OnSetFocus);
  // refused for a disabled or destroyed window. Returns the window that had it.
  CWnd* SetFocus();
  static CWnd* GetFocus();
  // The next (or previous) control after `control` among this window's descendants that
  // have WS_TABSTOP and are visible and enabled, wrapping around; the first (or last) when
  // `control` is null. Null when there is none.
  CWnd* GetNextDlgTabItem(CWnd* control, bool previous = false) const;
  // While a window holds the capture, mouse input goes to it.
  CWnd* SetCapture();
  static void ReleaseCapture();
  static CWnd* GetCapture();

  // --- Painting ---

  // Marks the window (or part of it, in client coordinates) for painting.
  void Invalidate(bool erase = true);
  void InvalidateRect(const CRect& rect, bool erase = true);
  void ValidateRect();
  bool IsInvalid() const { return invalid_; }
  // The union of the invalid parts, in client coordinates; empty when valid.
  CRect GetUpdateRect() const { return invalid_ ? updateRect_ : CRect(); }
  // Paints the window now if it is invalid and visible, through the painter.
  void UpdateWindow();
  // What the painter calls with the device context it made: erases the background (when
  // asked), runs OnPaint and marks the window valid.
  void DispatchPaint(CDC& dc);

  // --- Messages ---

  // Handles the message at once and returns the handler's answer.
  long SendMessage(const AFXMessage& message);
  // A private message with two parameters.
  long SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  // As SendMessage; 0 when there is no window.
  static long SendTo(CWnd* window, const AFXMessage& message);
  // Queues the message on the process's event queue.
  bool PostMessage(const AFXMessage& message);
  bool PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void SendMessageToDescendants(const AFXMessage& message);
  // Sends the parent (or owner) a notification from this control.
  long NotifyParent(int code);

  // The loop offers each input message to its target and the target's ancestors, innermost
  // first, before it is dispatched; true means it was taken (an accelerator, the dialog's
  // keyboard). The default translates keys through the window's accelerator table.
  virtual bool PreTranslateMessage(const AFXMessage& message);
  // Turns a message into its handler.
  virtual long WindowProc(const AFXMessage& message);

  // --- Menus, accelerators and message boxes ---

  void SetMenu(std::unique_ptr<CMenu> menu);
  CMenu* GetMenu() const { return menu_.get(); }
  void SetAccelerators(std::shared_ptr<const AFXAccelTable> table) { accelerators_ = std::move(table); }
  const AFXAccelTable* GetAccelerators() const { return accelerators_.get(); }
  // Sends this window the command that `table` has for a key-down message; false when the
  // message is no key-down or the table has no command for it. With `servedOnly`, also false
  // for a command that nobody along this window's command chain handles: its key goes on to
  // the window it was for.
  bool TranslateAccelerator(const AFXAccelTable* table, const AFXMessage& message, bool servedOnly = false);
  // A message box owned by this window (see AfxMessageBox).
  int MessageBox(const std::string& text, const std::string& caption = std::string(), unsigned type = 0);

 protected:
  // Lets a class fill in the creation parameters (a dialog takes its template's).
  virtual void PreCreateWindow(AFXCreateParams& params);

  // --- Handlers; the defaults do what the platform does for a window that does not care ---

  // 0 to go on, -1 to refuse the creation.
  virtual int OnCreate(const AFXCreateParams& params);
  virtual void OnDestroy() {}
  virtual void OnSize(unsigned type, int cx, int cy);
  virtual void OnPaint(CDC& dc);
  // True when the background was erased.
  virtual bool OnEraseBkgnd(CDC* dc);
  virtual void OnShowWindow(bool show, unsigned status);
  virtual void OnSetFocus(CWnd* oldWindow);
  virtual void OnKillFocus(CWnd* newWindow);
  virtual void OnMouseMove(unsigned flags, CPoint point);
  virtual void OnLButtonDown(unsigned flags, CPoint point);
  virtual void OnLButtonUp(unsigned flags, CPoint point);
  virtual void OnLButtonDblClk(unsigned flags, CPoint point);
  virtual void OnRButtonDown(unsigned flags, CPoint point);
  // The default asks for the context menu (OnContextMenu) at the point.
  virtual void OnRButtonUp(unsigned flags, CPoint point);
  virtual void OnMButtonDown(unsigned flags, CPoint point);
  virtual void OnMButtonUp(unsigned flags, CPoint point);
  // The default passes the wheel on to the parent. True when handled.
  virtual bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint);
  virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
  virtual void OnChar(unsigned codePoint, unsigned repeat, unsigned flags);
  // The default asks the parent first. True when the cursor was set.
  virtual bool OnSetCursor(CWnd* window, unsigned hitTest, AFXMsg mouseMessage);
  // The default passes the request on to the parent.
  virtual void OnContextMenu(CWnd* window, CPoint screenPoint);
  virtual void OnInitMenuPopup(CMenu* popup, unsigned index, bool sysMenu);
  virtual void OnIdleUpdateCmdUI(bool disableIfNoHandler);
  // True when `request.text` was filled.
  virtual bool OnNeedToolTipText(AFXToolTipRequest& request);
  // The brush for the control's background; null for the control's own colours.
  virtual AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind);
  // The default passes the request on to the parent. True when handled.
  virtual bool OnHelpInfo(const AFXHelpMsg& help);
  virtual unsigned OnGetDlgCode();
  // Commands and control notifications; the default routes them through OnCmdMsg.
  virtual bool OnCommand(unsigned id, int code, CWnd* control);
  // -2: the key was handled; -1: default handling; else the item to go to.
  virtual int OnVKeyToItem(unsigned key, CWnd* listBox, unsigned caret);
  virtual long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 private:
  bool CreateWindowImpl(const AFXCreateParams& params, CWnd* parent, CWnd* owner);
  void DestroyTree();
  void Unregister();
  void AddUpdateRect(const CRect& rect);

  AFXHandle handle_ = 0;
  unsigned id_ = 0;
  CWnd* parent_ = nullptr;
  CWnd* owner_ = nullptr;
  std::vector<std::unique_ptr<CWnd>> children_;
  std::string className_;
  std::string text_;
  unsigned style_ = 0;
  CRect rect_;  // in the parent's client coordinates, or screen coordinates at top level
  bool invalid_ = false;
  bool eraseBackground_ = false;
  CRect updateRect_;
  std::unique_ptr<CMenu> menu_;
  std::shared_ptr<const AFXAccelTable> accelerators_;
};
