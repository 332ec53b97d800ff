#pragma once
// The host's view record: the parent window, the view's window, the menu and accelerator
// resources the view offers the host, and one stored value. Links to windows are kept by
// handle, so a window that went reads as none.
#include <cstdint>
#include <memory>

#include "host/ui/CWnd.h"
#include "host/view/AFXView.h"
#include "host/view/AFXViewWindow.h"

class AFXAccelTable;
class AFXCmdUI;
class CMenu;

class RZView : public AFXView {
 public:
  RZView(CWnd* parent, AFXSubject* subject);
  // Destroys the view's window if it is still there. The host destroys it first
  // (DestroyViewWindow), while the whole view still exists for the window's destroy
  // handling to call back into.
  ~RZView() override;

  // 6 to 10, on the view's window; without a window they do nothing (QueryHide agrees).
  void Activate() override;
  void Show(const CRect& rect) override;
  void Hide() override;
  bool QueryHide() override;
  void Resize(const CRect& rect) override;
  // 11: a new view of the same subject under another parent window; the caller owns it.
  virtual std::unique_ptr<RZView> Clone(CWnd* parent) = 0;
  // 12
  virtual CWnd* GetParentWnd() const;
  // 13, 14: a value the view only keeps for whoever sets it.
  virtual void SetViewData(std::uint32_t value) { viewData_ = value; }
  virtual std::uint32_t GetViewData() const { return viewData_; }
  // 15: the menu resource of the view from the resource chain; null when the id is 0 or the
  // resource is missing.
  virtual std::unique_ptr<CMenu> LoadMenu();
  // 16: returns the id.
  virtual std::uint16_t SetMenuId(std::uint16_t id);
  // 17: the accelerator table resource; null when the id is 0 or the table is missing.
  virtual std::unique_ptr<AFXAccelTable> LoadAccelerators();
  // 18: returns the id.
  virtual std::uint16_t SetAcceleratorId(std::uint16_t id);
  // 19: sends the private message 0xB005 (both parameters 0) to the parent window and
  // returns its answer; 0 without a parent.
  virtual long SendViewMessage();
  // 20: commands of the host's menus go to the view's window and its OnCmdMsg chain.
  virtual bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI);

  void DestroyViewWindow();

  // The view's window and its view side; null when there is none.
  CWnd* GetViewWnd() const { return CWnd::FromHandle(window_); }
  AFXViewWindow* GetViewWindow() const { return dynamic_cast<AFXViewWindow*>(GetViewWnd()); }
  std::uint16_t GetMenuId() const { return menuId_; }
  std::uint16_t GetAcceleratorId() const { return acceleratorId_; }
  // The host's own switch of the view record (the plug-in's views set it to 1).
  std::uint32_t GetViewOption() const { return viewOption_; }

 protected:
  void SetParentWnd(CWnd* parent) { parent_ = parent != nullptr ? parent->GetSafeHwnd() : 0; }
  // Creates `window` as the view's window: a child of the parent window (which owns it),
  // or a top-level window that the view owns when there is no parent. Destroys the
  // previous one. False when the window refused its creation.
  bool AttachWindow(std::unique_ptr<AFXViewWindow> window);
  void SetViewOption(std::uint32_t option) { viewOption_ = option; }

 private:
  AFXHandle parent_ = 0;
  AFXHandle window_ = 0;
  std::unique_ptr<CWnd> ownedWindow_;  // only for a view window without parent
  std::uint16_t menuId_ = 0;
  std::uint16_t acceleratorId_ = 0;
  std::uint32_t viewData_ = 0;
  std::uint32_t viewOption_ = 0;
};
