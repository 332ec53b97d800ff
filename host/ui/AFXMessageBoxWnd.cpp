/*
 * Builds a message box as an ordinary dialog whose template is computed from its text and button
 * set, then runs it as a modal. One helper turns the type bits into button ids, and layout,
 * command handling and the dismiss answer share it, so they agree on ids and order. A button press
 * reaches OnCommand, which ends the dialog with the button's id. The default caption is one string
 * for the whole process, read while a box is being constructed.
 */
#include "host/ui/AFXMessageBoxWnd.h"

#include <algorithm>

#include "host/ui/AFXModal.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/text/RZText.h"
#include "host/ui/resources/RZHostResources.h"
#include "host/ui/resources/RZResources.h"

namespace {

std::string& DefaultCaption() {
  static std::string caption = "Meals";
  return caption;
}

// The icon bits are masked off first: 0x24, a question icon with Yes and No, leaves 4 and gives
// {IDYES, IDNO}. A type not listed gets OK alone, so the list is never empty and OnOK may take its
// front.
std::vector<int> ButtonsOf(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    default: return {IDOK};
  }
}

std::string ButtonText(int id) {
  unsigned stringId = kStrButtonOK;
  switch (id) {
    case IDCANCEL: stringId = kStrButtonCancel; break;
    case IDYES: stringId = kStrButtonYes; break;
    case IDNO: stringId = kStrButtonNo; break;
    default: break;
  }
  return RZResources::Instance().LoadString(stringId);
}

// The box's layout in dialog units: the text over a row of buttons at the right.
AFXDialogTemplate MakeTemplate(const std::string& text, const std::string& caption, unsigned type) {
  constexpr int kButtonWidth = 50;
  constexpr int kButtonHeight = 14;
  constexpr int kMargin = 7;
  const std::vector<int> buttons = ButtonsOf(type);
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  const int longest = std::min<int>(static_cast<int>(RZCharCount(text)), 60);
  const int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + 4);
  // With 20 characters and one button the text needs 20 * 4 + 14 + 24 = 118 and the button 54 + 14
  // = 68, so the minimum of 120 wins.
  const int width = std::max({longest * 4 + 2 * kMargin + 24, buttonsWidth + 2 * kMargin, 120});
  const int textHeight = std::max(lines * 8, 16);
  const int height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;

  AFXDialogTemplate t;
  t.caption = caption;
  t.rect = CRect(0, 0, width, height);
  t.items.push_back({kMessageBoxTextId, "Static", text, CRect(kMargin + 24, kMargin, width - kMargin, kMargin + textHeight),
                     WS_VISIBLE});
  // The + 4 takes back the gap counted after the last button, so the row ends at the right margin:
  // 120 - 7 - 54 + 4 = 63, and 63 + 50 = 113.
  int x = width - kMargin - buttonsWidth + 4;
  const int y = kMargin + textHeight + kMargin;
  for (int id : buttons) {
    t.items.push_back({static_cast<unsigned>(id), "Button", ButtonText(id), CRect(x, y, x + kButtonWidth, y + kButtonHeight),
                       WS_VISIBLE | WS_TABSTOP});
    x += kButtonWidth + 4;
  }
  return t;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// The base is initialised before the members, so the template is built from `text` and `caption`
// before they are moved from.
AFXMessageBoxWnd::AFXMessageBoxWnd(std::string text, std::string caption, unsigned type, unsigned stringId, CWnd* owner)
    : CDialog(MakeTemplate(text, caption.empty() ? DefaultCaption() : caption, type), owner),
      text_(std::move(text)),
      caption_(caption.empty() ? DefaultCaption() : std::move(caption)),
      type_(type),
      stringId_(stringId) {}

int AFXMessageBoxWnd::DoModal() {
  return RunModal(AFXModal::Kind::kMessageBox,
                  "message box " + (stringId_ != 0 ? std::to_string(stringId_) + " " : std::string()) + Quoted(text_),
                  GetDismissResult());
}

std::vector<int> AFXMessageBoxWnd::GetButtons() const { return ButtonsOf(type_); }

int AFXMessageBoxWnd::GetDismissResult() const {
  const std::vector<int> buttons = GetButtons();
  for (int id : {IDCANCEL, IDNO}) {
    if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) {
      return id;
    }
  }
  return IDOK;
}

const std::string& AFXMessageBoxWnd::GetDefaultCaption() { return DefaultCaption(); }

void AFXMessageBoxWnd::SetDefaultCaption(std::string caption) { DefaultCaption() = std::move(caption); }

bool AFXMessageBoxWnd::OnCommand(unsigned id, int code, CWnd* control) {
  const std::vector<int> buttons = GetButtons();
  // A plain command also has code 0, the value of BN_CLICKED, so the control pointer is what tells
  // a button press from a menu or accelerator command.
  if (code == BN_CLICKED && control != nullptr &&
      std::find(buttons.begin(), buttons.end(), static_cast<int>(id)) != buttons.end()) {
    EndDialog(static_cast<int>(id));
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void AFXMessageBoxWnd::OnOK() { EndDialog(GetButtons().front()); }

void AFXMessageBoxWnd::OnCancel() {
  const std::vector<int> buttons = GetButtons();
  if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) {
    EndDialog(IDCANCEL);
  } else if (buttons.size() == 1) {
    EndDialog(IDOK);
  }
}

namespace {
// Open modals without a dialog, such as a pop-up menu or a drag, are skipped on the way outwards.
// With no dialog open, the top-level parent of the focus window owns the box.
CWnd* DefaultOwner() {
  const std::vector<AFXModal*>& open = AFXModal::GetOpen();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (CDialog* dialog = (*it)->GetDialog()) {
      return dialog;
    }
  }
  CWnd* focus = CWnd::GetFocus();
  return focus != nullptr ? focus->GetTopLevelParent() : nullptr;
}
}  // namespace

int AfxMessageBox(const std::string& text, unsigned type) {
  AFXMessageBoxWnd box(text, std::string(), type, 0, DefaultOwner());
  return box.DoModal();
}

// Keeps the string id with the box, so that its modal name shows it and a script can match the box
// by id.
int AfxMessageBox(unsigned stringId, unsigned type) {
  AFXMessageBoxWnd box(RZResources::Instance().LoadString(stringId), std::string(), type, stringId, DefaultOwner());
  return box.DoModal();
}
