/*
 * Adapts the shared document list to menus: a constant descriptor configures the base class, and
 * the overrides supply showing, dragging and key handling.
 */
#include "window/RZMenuList.h"

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXKeys.h"
#include "resources/MealsListResources.h"
#include "window/RZMealsDlg.h"
#include "window/RZMenuListDataSource.h"

namespace {

// The key-to-item answers: the key was handled, or the list box handles it as usual.
constexpr int kKeyHandled = -2;
constexpr int kKeyDefault = -1;

const RZDocumentList::Kind kMenus{kMenuTag,         kMenuListPage,  "Nouveau Menu 1", "Nouveau Menu",
                                  kStrDeleteMenu,  &RZClipboardFormats::MenuList};

}  // namespace

RZMenuList::RZMenuList() : RZDocumentList(kMenus) {}

void RZMenuList::ShowSelected() {
  // Without an owner window the request is dropped silently.
  if (GetOwnerWindow() != nullptr) GetOwnerWindow()->ShowSelectedMenu();
}

std::unique_ptr<AFXDataSource> RZMenuList::MakeDataSource() { return std::make_unique<RZMenuListDataSource>(*this); }

int RZMenuList::OnVKeyToItem(unsigned key, CWnd* listBox, unsigned caret) {
  // No return here: after showing the menu, Enter and Select still reach the default answer below.
  if (key == VK_RETURN || key == VK_SELECT) ShowSelected();
  if (key == VK_DELETE) {
    DeleteSelected(static_cast<int>(caret));
    if (listBox != nullptr) listBox->SetFocus();
    // Answering "handled" keeps the list box from also processing Delete after the deletion.
    return kKeyHandled;
  }
  if (listBox != nullptr) listBox->SetFocus();
  return kKeyDefault;
}
