#include "window/RZMealsDlg.h"

#include <memory>

#include "dialogs/RZDialogFonts.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/view/RZView.h"
#include "host/model/RZPlanner.h"
#include "menu/RZMenuView.h"
#include "plan/RZWeekViewDlg.h"
#include "resources/MealsWindowResources.h"

namespace {

// Colours taken from the preferences are palette-relative.
constexpr COLORREF kPaletteRelative = 0x02000000u;

COLORREF PreferredColor(RZPrefID id) { return RZPreferences::Instance().GetColor(id) | kPaletteRelative; }

}  // namespace

RZMealsDlg::RZMealsDlg(CWnd* parent, AFXView* view)
    : RZViewDialog(kMealsDialog, parent), view_(dynamic_cast<RZView*>(view)) {}

RZMealsDlg::~RZMealsDlg() = default;

int RZMealsDlg::OnCreate(const AFXCreateParams& params) {
  // The window's history, which its editors' controls find through their parents.
  CreateCommandLists();
  return RZViewDialog::OnCreate(params);
}

bool RZMealsDlg::OnInitDialog() {
  const bool result = RZViewDialog::OnInitDialog();
  if (!CreateEditors()) {
    return result;
  }
  SetLayout();
  if (view_ != nullptr) {
    view_->SetMenuId(kMealsMenuBar);
    view_->SetAcceleratorId(kMealsAccelerators);
  }
  SetAppearance();
  ShowViewSubject();
  return result;
}

bool RZMealsDlg::CreateEditors() {
  CWnd* area = GetDlgItem(kMealsAreaFrame);
  if (area == nullptr) {
    return false;
  }
  const CRect rect = area->GetRectInParent();
  auto editor = std::make_unique<RZMenuView>(this);
  editor->SetMealsWindow(this);
  menuView_ = CreateChild(std::move(editor), AFXCreateParams{"", "", WS_CHILD, rect, 0});
  auto planEditor = std::make_unique<RZWeekViewDlg>(this);
  planEditor->SetMealsWindow(this);
  planView_ = CreateChild(std::move(planEditor), AFXCreateParams{"", "", WS_CHILD, rect, 0});
  return menuView_ != nullptr && planView_ != nullptr;
}

void RZMealsDlg::SetLayout() {
  CWnd* area = GetDlgItem(kMealsAreaFrame);
  CWnd* title = GetDlgItem(kMealsTitleLabel);
  CWnd* nextFour = GetDlgItem(kMealsNextFour);
  CWnd* tabs = GetDlgItem(kMealsTabs);
  CWnd* showButton = GetDlgItem(kMealsShowButton);
  const CRect client = GetClientRect();
  // Keeps an edge of a control where the template put it, from the same edge of the window.
  auto pin = [&](CWnd* control, AFXEdge edge) {
    const CRect r = control->GetRectInParent();
    const int distance = edge == AFXEdge::kLeft    ? r.left - client.left
                         : edge == AFXEdge::kTop   ? r.top - client.top
                         : edge == AFXEdge::kRight ? r.right - client.right
                                                   : r.bottom - client.bottom;
    AttachEdge(control, edge, nullptr, edge, distance);
  };
  using E = AFXEdge;
  // The large area, and the editor over it, take what the window gains; the title stretches
  // with it and the forward buttons keep to its right end.
  for (E edge : {E::kLeft, E::kTop, E::kRight, E::kBottom}) {
    pin(area, edge);
    AttachEdge(menuView_, edge, area, edge, 0);
    AttachEdge(planView_, edge, area, edge, 0);
  }
  for (unsigned id : {kMealsNext, kMealsNextFour}) {
    if (CWnd* button = GetDlgItem(id)) {
      AttachEdge(button, E::kRight, area, E::kRight, button->GetRectInParent().right - area->GetRectInParent().right);
    }
  }
  if (title != nullptr && nextFour != nullptr) {
    pin(title, E::kLeft);
    AttachEdge(title, E::kRight, nextFour, E::kLeft, title->GetRectInParent().right - nextFour->GetRectInParent().left);
  }
  // The left column: the lists take the height, the controls under them keep to the bottom.
  for (unsigned id : {kMealsShowButton, kMealsAddButton, kMealsMiniPrevious, kMealsMonthLabel, kMealsMiniNext,
                      kMealsMiniFrame, kMealsShowCalendar}) {
    if (CWnd* control = GetDlgItem(id)) {
      pin(control, E::kBottom);
    }
  }
  if (tabs != nullptr && showButton != nullptr) {
    pin(tabs, E::kTop);
    AttachEdge(tabs, E::kBottom, showButton, E::kTop, tabs->GetRectInParent().bottom - showButton->GetRectInParent().top);
  }
  RecalcLayout();
}

void RZMealsDlg::SetAppearance() {
  SetBackgroundColor(PreferredColor(kPrefBackgroundColor));
  RZSetControlFonts(*this, {kMealsShowButton, kMealsAddButton, kMealsShowCalendar}, kPrefButtonFont);
  RZSetControlFonts(*this, {kMealsTabs}, kPrefTabFont);
  if (auto* tabs = dynamic_cast<CTabCtrl*>(GetDlgItem(kMealsTabs))) {
    tabs->SetTextColor(PreferredColor(kPrefTabTextColor));
  }
  RZSetControlFonts(*this, {kMealsMonthLabel, kMealsTitleLabel}, kPrefLabelFont);
  for (unsigned id : {kMealsMonthLabel, kMealsTitleLabel}) {
    if (auto* label = dynamic_cast<AFXStatic*>(GetDlgItem(id))) {
      label->SetTextColor(PreferredColor(kPrefLabelTextColor));
      label->SetDisabledTextColor(PreferredColor(kPrefDisabledTextColor));
      label->SetBackgroundColor(PreferredColor(kPrefBackgroundColor));
    }
  }
  SetBorderColors(0x02DAE6ED, 0x02FFFFFF, 0x026498B4, 0x02111D23);
}

void RZMealsDlg::ShowViewSubject() {
  if (view_ == nullptr) {
    return;
  }
  if (auto* menu = dynamic_cast<RZMenu*>(view_->GetSubject())) {
    ShowMenu(menu);
  } else if (auto* plan = dynamic_cast<RZPlanner*>(view_->GetSubject())) {
    ShowPlan(plan);
  }
}

void RZMealsDlg::ShowMenu(RZMenu* menu) {
  displayMode_ = kMenuShown;
  if (menuView_->CanSwitch(menu) == 0) {
    return;
  }
  menuView_->SetMenu(menu);
  view_->SetSubject(menu);
  menuView_->ShowWindow(SW_SHOW);
}

void RZMealsDlg::ShowPlan(RZPlanner* plan) {
  displayMode_ = kPlanShown;
  if (planView_->OpenDocument(plan) == 0) {
    return;
  }
  view_->SetSubject(plan);
  planView_->ShowWindow(SW_SHOW);
}

int RZMealsDlg::QueryClose() {
  if (displayMode_ == kPlanShown && planView_ != nullptr) {
    const int answer = planView_->QueryClose();
    // The editor set the flag for its own query-close step, as the menu editor does.
    flags_ &= ~kValidating;
    return answer;
  }
  if (displayMode_ != kMenuShown || menuView_ == nullptr) {
    return 1;
  }
  const int answer = menuView_->Validate();
  // The editor set the flag for its own query-close step; a later save tells the lists again.
  menuView_->ClearStateFlags(kValidating);
  return answer;
}

void RZMealsDlg::NotifyMenusChanged(const char* /*title*/) { RZWorldMap::Instance().BroadcastChanged(kMenuTag); }

void RZMealsDlg::RenameMenuEntry(const std::string& /*oldName*/, const std::string& newName) {
  NotifyMenusChanged(newName.c_str());
}

void RZMealsDlg::MenuSaved(const std::string& title) { NotifyMenusChanged(title.c_str()); }

void RZMealsDlg::PlanSaved(const std::string& /*title*/) { RZWorldMap::Instance().BroadcastChanged(kMealplanTag); }

void RZMealsDlg::MenuRenamed(const std::string& newTitle, const std::string& oldName) {
  RenameMenuEntry(oldName, newTitle);
}

AFXBrush* RZMealsDlg::OnCtlColor(CDC* dc, CWnd* control, unsigned kind) {
  return kind == CTLCOLOR_EDIT ? RZAnswerEditColors(dc, editBrush_) : RZViewDialog::OnCtlColor(dc, control, kind);
}
