/*
 * Keeps a tree of menu items, finds and changes them, and runs a menu as a modal pop-up. FindItem
 * turns a command id or a position into an item and, for insertion and removal, the menu that
 * holds it. TrackPopupMenu first refreshes the tree by asking the owner through UpdateItems, then
 * runs an AFXModal with a navigator and gives the chosen command to the owner or the caller. Item
 * pointers point into items_, so they hold only until that vector changes.
 */
#include "host/ui/CMenu.h"

#include <algorithm>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXModal.h"
#include "host/ui/CWnd.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"

namespace {
constexpr unsigned kEnableBits = MF_GRAYED | MF_DISABLED;

// A zero id is not a command: separators and pop-ups are stored with it, and both UpdateItems and
// searches by command pass such items by.
bool IsCommand(const CMenu::Item& item) {
  return item.popup == nullptr && (item.flags & MF_SEPARATOR) == 0 && item.id != 0;
}
}  // namespace

CMenu::~CMenu() = default;

bool CMenu::LoadMenu(unsigned id) {
  const AFXMenuTemplate* menu = RZResources::Instance().FindMenu(id);
  if (menu == nullptr) {
    return false;
  }
  LoadTemplate(menu->items);
  return true;
}

void CMenu::LoadTemplate(const std::vector<AFXMenuItemTemplate>& items) {
  // Clearing also destroys the old sub-menus, so pointers obtained from GetSubMenu must not be
  // used after this.
  items_.clear();
  for (const AFXMenuItemTemplate& t : items) {
    if ((t.flags & MF_POPUP) != 0) {
      auto popup = std::make_unique<CMenu>();
      popup->LoadTemplate(t.items);
      AppendPopup(std::move(popup), t.text, t.flags);
    } else {
      AppendMenu(t.flags, t.id, t.text);
    }
  }
}

void CMenu::AppendMenu(unsigned flags, unsigned id, const std::string& text) {
  items_.push_back(Item{(flags & MF_SEPARATOR) != 0 ? 0 : id, flags & ~MF_POPUP, text, nullptr});
}

void CMenu::AppendPopup(std::unique_ptr<CMenu> popup, const std::string& text, unsigned flags) {
  items_.push_back(Item{0, flags | MF_POPUP, text, std::move(popup)});
}

bool CMenu::InsertMenu(unsigned position, unsigned flags, unsigned id, const std::string& text) {
  Item item{(flags & MF_SEPARATOR) != 0 ? 0 : id, flags & ~(MF_POPUP | MF_BYPOSITION), text, nullptr};
  if ((flags & MF_BYPOSITION) != 0) {
    items_.insert(items_.begin() + std::min<std::size_t>(position, items_.size()), std::move(item));
    return true;
  }
  CMenu* holder = nullptr;
  Item* before = FindItem(position, MF_BYCOMMAND, &holder);
  if (before == nullptr) {
    return false;
  }
  // The command may sit in a sub-menu, so the new item goes into the menu that holds it, which
  // need not be this one. Its index is its distance from the start of that vector.
  holder->items_.insert(holder->items_.begin() + (before - holder->items_.data()), std::move(item));
  return true;
}

bool CMenu::RemoveMenu(unsigned item, unsigned flags) {
  CMenu* holder = nullptr;
  Item* found = FindItem(item, flags, &holder);
  if (found == nullptr) {
    return false;
  }
  holder->items_.erase(holder->items_.begin() + (found - holder->items_.data()));
  return true;
}

unsigned CMenu::GetMenuItemID(unsigned position) const {
  if (position >= items_.size() || items_[position].popup != nullptr) {
    return kMenuNoItem;
  }
  return items_[position].id;
}

CMenu* CMenu::GetSubMenu(unsigned position) const {
  return position < items_.size() ? items_[position].popup.get() : nullptr;
}

std::string CMenu::GetMenuString(unsigned item, unsigned flags) const {
  const Item* found = FindItem(item, flags);
  return found != nullptr ? found->text : std::string();
}

bool CMenu::SetMenuItemText(unsigned item, unsigned flags, const std::string& text) {
  Item* found = FindItem(item, flags);
  if (found == nullptr) {
    return false;
  }
  found->text = text;
  return true;
}

unsigned CMenu::GetMenuState(unsigned item, unsigned flags) const {
  const Item* found = FindItem(item, flags);
  return found != nullptr ? found->flags : kMenuNoItem;
}

unsigned CMenu::EnableMenuItem(unsigned item, unsigned flags) {
  Item* found = FindItem(item, flags);
  if (found == nullptr) {
    return kMenuNoItem;
  }
  // An item with only MF_DISABLED is also reported as MF_GRAYED. Both bits are then cleared
  // together so that neither remains from the former state.
  const unsigned previous = (found->flags & kEnableBits) != 0 ? MF_GRAYED : MF_ENABLED;
  found->flags = (found->flags & ~kEnableBits) | (flags & kEnableBits);
  return previous;
}

unsigned CMenu::CheckMenuItem(unsigned item, unsigned flags) {
  Item* found = FindItem(item, flags);
  if (found == nullptr) {
    return kMenuNoItem;
  }
  const unsigned previous = found->flags & MF_CHECKED;
  found->flags = (found->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

const CMenu::Item* CMenu::GetItem(unsigned position) const {
  return position < items_.size() ? &items_[position] : nullptr;
}

void CMenu::UpdateItems(AFXCmdTarget& target) {
  for (std::size_t i = 0; i < items_.size();) {
    if (!IsCommand(items_[i])) {
      ++i;
      continue;
    }
    // The id and the count are copied because a handler may change items_, which could invalidate
    // a reference held across DoUpdate.
    const unsigned id = items_[i].id;
    const std::size_t countBefore = items_.size();
    AFXCmdUI state(id, this, static_cast<unsigned>(i));
    state.DoUpdate(target, true);
    // An update handler may take its own item out; then the next item is at i already.
    if (i >= items_.size() || items_[i].id != id) {
      // With items A, B, C and i = 1, a handler that removes B leaves C at 1 and the count at 2,
      // so i stays and C is visited next.
      if (items_.size() >= countBefore) {
        ++i;
      }
      continue;
    }
    Item& item = items_[i];
    if (state.GetEnabled()) {
      item.flags = (item.flags & ~kEnableBits) | (*state.GetEnabled() ? 0u : MF_GRAYED);
    }
    if (state.GetChecked()) {
      item.flags = (item.flags & ~MF_CHECKED) | (*state.GetChecked() != 0 ? MF_CHECKED : 0u);
    }
    if (state.GetText()) {
      item.text = *state.GetText();
    }
    ++i;
  }
}

int CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner) {
  return TrackPopupMenu(flags, x, y, owner, nullptr);
}

int CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner, BarPopup* bar) {
  if (owner != nullptr) {
    const AFXHandle ownerHandle = owner->GetSafeHwnd();
    // The whole tree is prepared, as the person may go into any sub-menu.
    std::vector<std::pair<CMenu*, unsigned>> pending{{this, 0}};
    // Each menu is refreshed before its sub-menus are queued, so that pop-ups its handlers add or
    // remove are taken into account. The owner is looked up in each round because a handler may
    // destroy it, and the pop-up is then not shown.
    while (!pending.empty() && CWnd::FromHandle(ownerHandle) == owner) {
      auto [menu, index] = pending.back();
      pending.pop_back();
      owner->SendMessage(AFXMessage::InitMenuPopup(menu, index));
      menu->UpdateItems(*owner);
      for (unsigned i = 0; i < menu->GetMenuItemCount(); ++i) {
        if (CMenu* sub = menu->GetSubMenu(i)) {
          pending.emplace_back(sub, i);
        }
      }
    }
    if (CWnd::FromHandle(ownerHandle) != owner) {
      return 0;
    }
  }
  AFXModal modal(AFXModal::Kind::kPopupMenu, "pop-up menu");
  AFXMenuNavigator navigator(*this, modal, bar != nullptr);
  if (bar != nullptr) {
    bar->navigator = &navigator;
    if (bar->highlightFirst) {
      navigator.HighlightFirst();
    }
  }
  modal.SetMenu(this);
  modal.SetMenuNavigator(&navigator);
  modal.SetPlacement(CPoint(x, y), flags);
  const int command = modal.Run(0);
  if (bar != nullptr) {
    // The navigator is a local, so the bar's pointer to it is cleared before returning, and the
    // leave state and title are copied out while it still exists.
    bar->navigator = nullptr;
    bar->leave = navigator.GetLeave();
    bar->title = navigator.GetLeaveTitle();
  }
  if ((flags & TPM_RETURNCMD) != 0) {
    return command;
  }
  if (command != 0 && owner != nullptr && owner->IsWindow()) {
    owner->SendMessage(AFXMessage::Command(static_cast<unsigned>(command)));
  }
  return command != 0 ? 1 : 0;
}

std::string CMenu::PlainText(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
    // "&Ouvrir\tCtrl+O" gives "Ouvrir", "A && B" gives "A & B", and a lone "&" at the end is
    // dropped.
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        plain += '&';
        ++i;
      }
      continue;
    }
    plain += text[i];
  }
  return plain;
}

char32_t CMenu::GetMnemonic(const std::string& text) {
  // The loop stops one short of the end, as a final "&" has no character to mark. "A && &Bis"
  // gives "b".
  for (std::size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
    if (text[i] != '&') {
      continue;
    }
    if (text[i + 1] == '&') {
      ++i;  // "&&" is a plain "&"
      continue;
    }
    std::size_t offset = i + 1;
    return FoldMnemonic(RZNextCodePoint(text, offset));
  }
  return 0;
}

char32_t CMenu::FoldMnemonic(char32_t codePoint) {
  const bool asciiUpper = codePoint >= U'A' && codePoint <= U'Z';
  // 0xC9 (É) becomes 0xE9 (é). 0xD7 is the multiplication sign, which lies among the capitals but
  // has no lower case.
  const bool latinUpper = codePoint >= 0xC0 && codePoint <= 0xDE && codePoint != 0xD7;
  return asciiUpper || latinUpper ? codePoint + 0x20 : codePoint;
}

CMenu::Item* CMenu::FindItem(unsigned item, unsigned flags, CMenu** holder) {
  // A position counts in this menu alone and does not reach into sub-menus.
  if ((flags & MF_BYPOSITION) != 0) {
    if (item >= items_.size()) {
      return nullptr;
    }
    if (holder != nullptr) {
      *holder = this;
    }
    return &items_[item];
  }
  // This level is searched before the sub-menus, so with duplicate ids a command here wins, and
  // within one level the first does.
  for (Item& candidate : items_) {
    if (IsCommand(candidate) && candidate.id == item) {
      if (holder != nullptr) {
        *holder = this;
      }
      return &candidate;
    }
  }
  for (Item& candidate : items_) {
    if (candidate.popup != nullptr) {
      if (Item* found = candidate.popup->FindItem(item, flags, holder)) {
        return found;
      }
    }
  }
  return nullptr;
}

const CMenu::Item* CMenu::FindItem(unsigned item, unsigned flags) const {
  // The cast only lets both overloads share one search, which changes nothing in the menu; the
  // result is const again.
  return const_cast<CMenu*>(this)->FindItem(item, flags, nullptr);
}
