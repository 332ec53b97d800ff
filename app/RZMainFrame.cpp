#include "app/RZMainFrame.h"

#include <memory>
#include <vector>

#include "app/services/RZRecipeListDlg.h"
#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXWindowStyles.h"

RZMainFrame::RZMainFrame() = default;

RZMainFrame::~RZMainFrame() { CloseView(); }

bool RZMainFrame::Create(const CSize& size) {
  if (!CreateEx({"", "Meals", WS_VISIBLE, CRect(CPoint(0, 0), size), 0})) {
    return false;
  }
  SetAccelerators(std::make_shared<AFXAccelTable>(
      std::vector<AFXAccelEntry>{{FVIRTKEY | FCONTROL | FALT, 'R', kCmdRecipeList}}));
  return true;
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
  view_->Show(GetClientRect());
  view_->Activate();
  return true;
}

void RZMainFrame::CloseView() {
  if (view_) {
    view_->DestroyViewWindow();
    view_.reset();
  }
}

bool RZMainFrame::OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) {
  // The view shown gets the commands first, as the host's frame gives them to it.
  if (view_ && view_->OnCmdMsg(id, code, cmdUI)) {
    return true;
  }
  return CWnd::OnCmdMsg(id, code, cmdUI);
}

void RZMainFrame::OnSize(unsigned type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (view_) {
    view_->Resize(CRect(0, 0, cx, cy));
  }
}

void RZMainFrame::OnDestroy() { CloseView(); }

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

const AFXCommandMap* RZMainFrame::GetCommandMap() const {
  static const AFXCommandTable<RZMainFrame> table =
      AFXCommandTable<RZMainFrame>(CWnd::GetCommandMap()).On(kCmdRecipeList, &RZMainFrame::OnRecipeList);
  return &table;
}
