#include "app/RZMainFrame.h"

#include <memory>
#include <vector>

#include "app/services/RZRecipeListDlg.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXMenuBar.h"

RZMainFrame::RZMainFrame() = default;

RZMainFrame::~RZMainFrame() { CloseView(); }

bool RZMainFrame::Create(const CSize& size) {
  if (!CreateEx({"", "Meals", WS_VISIBLE, CRect(CPoint(0, 0), size), 0})) {
    return false;
  }
  SetAccelerators(std::make_shared<AFXAccelTable>(
      std::vector<AFXAccelEntry>{{FVIRTKEY | FCONTROL | FALT, 'R', kCmdRecipeList}}));
  // Hidden until a view offers a menu.
  CWnd* bar = CreateChild(std::make_unique<AFXMenuBar>(), {"", "", 0, CRect(), 0});
  menuBar_ = bar != nullptr ? bar->GetSafeHwnd() : 0;
  return true;
}

AFXMenuBar* RZMainFrame::GetMenuBar() const { return dynamic_cast<AFXMenuBar*>(CWnd::FromHandle(menuBar_)); }

CRect RZMainFrame::GetViewArea() const {
  CRect area = GetClientRect();
  if (const AFXMenuBar* bar = GetMenuBar(); bar != nullptr && (bar->GetStyle() & WS_VISIBLE) != 0) {
    area.top = bar->GetRectInParent().bottom;
  }
  return area;
}

bool RZMainFrame::ShowView(std::unique_ptr<RZSimpleView> view, AFXSubject* subject) {
  CloseView();
  if (!view || !view->InitView(this, subject)) {
    if (view) {
      view->DestroyViewWindow();
    }
    return false;
  }
  view_ = std::move(view);
  // The view's window has set the view's menu and keys while it made itself.
  SetMenu(view_->LoadMenu());
  viewAccelerators_ = view_->LoadAccelerators();
  PlaceMenuBar();
  view_->Show(GetViewArea());
  view_->Activate();
  return true;
}

void RZMainFrame::CloseView() {
  if (view_) {
    view_->DestroyViewWindow();
    view_.reset();
  }
  viewAccelerators_.reset();
  SetMenu(nullptr);
  PlaceMenuBar();
}

void RZMainFrame::PlaceMenuBar() {
  AFXMenuBar* bar = GetMenuBar();
  if (bar == nullptr) {
    return;
  }
  const bool shown = GetMenu() != nullptr;
  bar->MoveWindow(CRect(0, 0, GetClientRect().Width(), shown ? bar->GetBarHeight() : 0));
  bar->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  bar->Invalidate();
}

bool RZMainFrame::OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) {
  // The view shown gets the commands first, as the host's frame gives them to it.
  if (view_ && view_->OnCmdMsg(id, code, cmdUI)) {
    return true;
  }
  return CWnd::OnCmdMsg(id, code, cmdUI);
}

bool RZMainFrame::PreTranslateMessage(const AFXMessage& message) {
  // The view's table names host commands this program does not offer (Ctrl+Left, Ctrl+B, ...):
  // their keys go on to the focused field.
  if (TranslateAccelerator(viewAccelerators_.get(), message, true) || CWnd::PreTranslateMessage(message)) {
    return true;
  }
  AFXMenuBar* bar = GetMenuBar();
  return bar != nullptr && bar->TranslateMenuKey(message);
}

void RZMainFrame::OnSize(unsigned type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  PlaceMenuBar();
  if (view_) {
    view_->Resize(GetViewArea());
  }
}

void RZMainFrame::OnDestroy() { CloseView(); }

bool RZMainFrame::Close() {
  if (view_ && !view_->QueryHide()) {
    return false;
  }
  DestroyWindow();
  return true;
}

void RZMainFrame::OnRecipeList() {
  // Once: the list runs as a modal loop, and the keys still reach this window.
  if (recipeListOpen_) {
    return;
  }
  recipeListOpen_ = true;
  // Without an owner, so that the windows it drags to stay enabled and take the drop.
  RZRecipeListDlg recipes;
  recipes.DoModal();
  recipeListOpen_ = false;
}

void RZMainFrame::OnCloseWindow() { Close(); }

void RZMainFrame::OnAbout() {
  MessageBox("Meals, version " MEALS_VERSION "\nPlanification des menus et des repas.", "A propos de Meals",
             MB_OK | MB_ICONINFORMATION);
}

void RZMainFrame::OnQuit() {
  if (view_ && !view_->QueryHide()) {
    return;
  }
  AFXEventQueue::Instance().PostQuit();
}

const AFXCommandMap* RZMainFrame::GetCommandMap() const {
  static const AFXCommandTable<RZMainFrame> table = AFXCommandTable<RZMainFrame>(CWnd::GetCommandMap())
                                                        .On(kCmdRecipeList, &RZMainFrame::OnRecipeList)
                                                        .On(kCmdFileClose, &RZMainFrame::OnCloseWindow)
                                                        .On(kCmdAppAbout, &RZMainFrame::OnAbout)
                                                        .On(kCmdAppExit, &RZMainFrame::OnQuit);
  return &table;
}
