/*
 * Creates a window and its controls from a dialog template and can run it as a modal. RunModal
 * creates the window, disables the owner, waits in AFXModal::Run and then undoes these steps.
 * PreCreateWindow supplies caption, style and geometry; OnCreate makes the controls and then calls
 * OnInitDialog. Return and Escape become IDOK and IDCANCEL commands, which the command map sends
 * to OnOK and OnCancel, and these lead to EndDialog. modal_ points to a local of RunModal, so it
 * is cleared before that function returns.
 */
#include "host/ui/CDialog.h"

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXControlFactory.h"
#include "host/ui/AFXDialogUnits.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/resources/RZResources.h"

namespace {
// Controls whose id says they take no commands (labels, frames).
constexpr unsigned kStaticId = 0xFFFF;
}  // namespace

CDialog::CDialog(unsigned templateId, CWnd* parent) : templateId_(templateId), modalParent_(parent) {}

// templateId_ is declared before ownTemplate_, so the id is read before the template is moved
// from.
CDialog::CDialog(AFXDialogTemplate dialogTemplate, CWnd* parent)
    : templateId_(dialogTemplate.id), ownTemplate_(std::move(dialogTemplate)), modalParent_(parent) {}

CDialog::~CDialog() = default;

const AFXDialogTemplate* CDialog::GetTemplate() const {
  return ownTemplate_ ? &*ownTemplate_ : RZResources::Instance().FindDialog(templateId_);
}

CSize CDialog::GetBaseUnits() const {
  const AFXDialogTemplate* t = GetTemplate();
  return t != nullptr ? AFXDialogUnits::GetBaseUnits(t->fontName, t->fontPoints)
                      : AFXDialogUnits::GetBaseUnits(AFXDialogTemplate().fontName, AFXDialogTemplate().fontPoints);
}

void CDialog::MapDialogRect(CRect* rect) const { *rect = AFXDialogUnits::ToPixels(*rect, GetBaseUnits()); }

int CDialog::DoModal() {
  return RunModal(AFXModal::Kind::kDialog, "dialog " + std::to_string(templateId_), IDCANCEL);
}

int CDialog::RunModal(AFXModal::Kind kind, const std::string& name, int dismissResult) {
  if (IsWindow() || GetTemplate() == nullptr) {
    return -1;
  }
  // Handles are kept beside the pointers because the owner or the focused window may be destroyed
  // while the modal runs; FromHandle then tells whether the window is still there.
  CWnd* owner = modalParent_ != nullptr ? modalParent_->GetTopLevelParent() : nullptr;
  const AFXHandle ownerHandle = owner != nullptr ? owner->GetSafeHwnd() : 0;
  CWnd* focus = CWnd::GetFocus();
  const AFXHandle focusHandle = focus != nullptr ? focus->GetSafeHwnd() : 0;

  AFXModal modal(kind, name);
  modal.SetDialog(this);
  // Set before CreateEx so that IsModal answers true and EndDialog reaches the modal while
  // OnInitDialog runs.
  modal_ = &modal;
  AFXCreateParams params;
  if (owner != nullptr) {
    // An empty rectangle at the owner's corner: PreCreateWindow takes the size from the template
    // and uses this corner as the offset.
    params.rect = CRect(owner->GetWindowRect().TopLeft(), CSize());
  }
  if (!CreateEx(params, owner)) {
    modal_ = nullptr;
    return -1;
  }
  // An owner that was already disabled, as by another modal around this one, must stay disabled
  // afterwards, so its former state is kept.
  const bool ownerWasDisabled = owner != nullptr && owner->EnableWindow(false);
  ShowWindow(SW_SHOW);
  const int result = modal.Run(dismissResult);
  modal_ = nullptr;
  if (CWnd::FromHandle(ownerHandle) == owner && owner != nullptr && !ownerWasDisabled) {
    owner->EnableWindow(true);
  }
  DestroyWindow();
  if (CWnd* previous = CWnd::FromHandle(focusHandle)) {
    previous->SetFocus();
  }
  return result;
}

void CDialog::EndDialog(int result) {
  if (modal_ != nullptr) {
    modal_->End(result);
  } else {
    ShowWindow(SW_HIDE);
  }
}

bool CDialog::UpdateData(bool saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return !dx.HasFailed();
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control != nullptr) {
    control->SetFocus();
  }
}

void CDialog::NextDlgCtrl() { GotoDlgCtrl(GetNextDlgTabItem(CWnd::GetFocus(), false)); }

void CDialog::PrevDlgCtrl() { GotoDlgCtrl(GetNextDlgTabItem(CWnd::GetFocus(), true)); }

void CDialog::UpdateDialogControls(AFXCmdTarget& target) {
  // Handles are collected first because an update handler may create or destroy controls, which
  // would upset a walk by index.
  std::vector<AFXHandle> controls;
  for (std::size_t i = 0; i < GetChildCount(); ++i) {
    controls.push_back(GetChild(i)->GetSafeHwnd());
  }
  for (AFXHandle h : controls) {
    CWnd* control = CWnd::FromHandle(h);
    if (control == nullptr || control->GetDlgCtrlID() == 0 || control->GetDlgCtrlID() == kStaticId) {
      continue;
    }
    AFXCmdUI state(control->GetDlgCtrlID(), control);
    target.OnCmdMsg(control->GetDlgCtrlID(), 0, &state);
    // The handler may have destroyed this control, so it is looked up again before its state is
    // applied.
    if (CWnd::FromHandle(h) != control) {
      continue;
    }
    // An empty optional means that no handler set the state, and the control is then left as it
    // is.
    if (state.GetEnabled() && *state.GetEnabled() != control->IsWindowEnabled()) {
      control->EnableWindow(*state.GetEnabled());
    }
    if (state.GetText()) {
      control->SetWindowText(*state.GetText());
    }
  }
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::OnOK() {
  if (UpdateData(true)) {
    EndDialog(IDOK);
  }
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange* /*dx*/) {}

void CDialog::PreCreateWindow(AFXCreateParams& params) {
  const AFXDialogTemplate* t = GetTemplate();
  if (t == nullptr) {
    return;
  }
  if (params.text.empty()) {
    params.text = t->caption;
  }
  params.style |= t->style;
  if (params.rect.IsRectEmpty()) {
    CRect pixels = t->rect;
    MapDialogRect(&pixels);
    // With params.rect at (100, 80) and a template rectangle whose pixels start at (10, 10), the
    // dialog lands at (110, 90).
    pixels.OffsetRect(params.rect.left, params.rect.top);
    params.rect = pixels;
  }
}

int CDialog::OnCreate(const AFXCreateParams& params) {
  if (CWnd::OnCreate(params) == -1) {
    return -1;
  }
  const AFXDialogTemplate* t = GetTemplate();
  if (t == nullptr) {
    return -1;
  }
  // One control that cannot be made fails the whole dialog. OnInitDialog comes after the loop
  // because UpdateData looks the controls up by id.
  for (const AFXDialogItemTemplate& item : t->items) {
    AFXCreateParams control{item.className, item.text, item.style, item.rect, item.id};
    MapDialogRect(&control.rect);
    if (CreateChild(AFXControlFactory::Create(item.className), control) == nullptr) {
      return -1;
    }
  }
  if (OnInitDialog()) {
    GotoDlgCtrl(GetNextDlgTabItem(nullptr));
  }
  return 0;
}

bool CDialog::PreTranslateMessage(const AFXMessage& message) {
  return CWnd::PreTranslateMessage(message) || HandleDialogKey(message);
}

bool CDialog::HandleDialogKey(const AFXMessage& message) {
  if (message.kind != AFXMsg::kKeyDown || (AFXKeyState::Get() & (MK_CONTROL | MK_ALT)) != 0) {
    return false;
  }
  CWnd* focus = CWnd::GetFocus();
  if (focus == nullptr || (focus != this && !IsChild(focus))) {
    return false;
  }
  const auto wants = static_cast<unsigned>(focus->SendMessage(AFXMessage::Simple(AFXMsg::kGetDlgCode)));
  const unsigned key = message.Get<AFXKeyMsg>().key;
  if (key == VK_TAB) {
    if ((wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) {
      return false;
    }
    GotoDlgCtrl(GetNextDlgTabItem(focus, (AFXKeyState::Get() & MK_SHIFT) != 0));
    return true;
  }
  if ((key == VK_RETURN || key == VK_ESCAPE) && IsModal() && (wants & DLGC_WANTALLKEYS) == 0) {
    const unsigned id = key == VK_RETURN ? IDOK : IDCANCEL;
    CWnd* button = GetDlgItem(id);
    // A disabled button uses up the key without any effect. With no such button the command is
    // still sent, so Escape also works in a dialog without a Cancel button.
    if (button == nullptr || button->IsWindowEnabled()) {
      SendMessage(AFXMessage::Command(id, BN_CLICKED, button));
    }
    return true;
  }
  return false;
}

void CDialog::OnIdleUpdateCmdUI(bool /*disableIfNoHandler*/) { UpdateDialogControls(*this); }

const AFXCommandMap* CDialog::GetCommandMap() const {
  static const AFXCommandTable<CDialog> table =
      AFXCommandTable<CDialog>(CWnd::GetCommandMap()).On(IDOK, &CDialog::OnOK).On(IDCANCEL, &CDialog::OnCancel);
  return &table;
}
