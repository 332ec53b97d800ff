#pragma once
// A menu: a bar or a pop-up, with commands, separators and sub-menus it owns. Item texts
// keep their "&" mnemonic and "\t" accelerator part. Operations name an item by command id
// (MF_BYCOMMAND, searching sub-menus too) or by position (MF_BYPOSITION).
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXMenuNavigator.h"
#include "host/ui/CPoint.h"
#include "host/ui/resources/AFXResourceTemplates.h"

class AFXCmdTarget;
class CWnd;

// Flags of TrackPopupMenu.
constexpr unsigned TPM_LEFTBUTTON = 0x0000;
constexpr unsigned TPM_LEFTALIGN = 0x0000;
constexpr unsigned TPM_RIGHTBUTTON = 0x0002;
constexpr unsigned TPM_CENTERALIGN = 0x0004;
constexpr unsigned TPM_RIGHTALIGN = 0x0008;
constexpr unsigned TPM_NONOTIFY = 0x0080;
constexpr unsigned TPM_RETURNCMD = 0x0100;

// What GetMenuState and the enabling operations answer for an item that is not there.
constexpr unsigned kMenuNoItem = 0xFFFFFFFFu;

class CMenu {
 public:
  struct Item {
    unsigned id = 0;       // 0 for separators and pop-ups
    unsigned flags = MF_STRING;
    std::string text;
    std::unique_ptr<CMenu> popup;
  };

  CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  ~CMenu();

  // Replaces the items with the menu resource `id` of the resource chain; false (and the
  // menu left as it was) when there is none.
  bool LoadMenu(unsigned id);
  void LoadTemplate(const std::vector<AFXMenuItemTemplate>& items);

  // MF_STRING or MF_SEPARATOR with MF_GRAYED and MF_CHECKED as wanted.
  void AppendMenu(unsigned flags, unsigned id = 0, const std::string& text = std::string());
  void AppendPopup(std::unique_ptr<CMenu> popup, const std::string& text, unsigned flags = 0);
  // Inserts before the item at `position` (MF_BYPOSITION) or before the command `position`;
  // at the end when the position is past the last item. False when the command is missing.
  bool InsertMenu(unsigned position, unsigned flags, unsigned id, const std::string& text);
  // Takes the item out (a pop-up with its items). False when it is not there.
  bool RemoveMenu(unsigned item, unsigned flags);

  unsigned GetMenuItemCount() const { return static_cast<unsigned>(items_.size()); }
  // The command at a position: 0 for a separator, kMenuNoItem for a pop-up or past the end.
  unsigned GetMenuItemID(unsigned position) const;
  // Null when the item at `position` is not a pop-up.
  CMenu* GetSubMenu(unsigned position) const;
  // Empty when the item is not there.
  std::string GetMenuString(unsigned item, unsigned flags) const;
  bool SetMenuItemText(unsigned item, unsigned flags, const std::string& text);
  // The item's MF_ flags, kMenuNoItem when it is not there.
  unsigned GetMenuState(unsigned item, unsigned flags) const;
  // flags: MF_ENABLED or MF_GRAYED, with MF_BYCOMMAND or MF_BYPOSITION. Returns the former
  // enabling (MF_ENABLED or MF_GRAYED), kMenuNoItem when the item is not there.
  unsigned EnableMenuItem(unsigned item, unsigned flags);
  // flags: MF_CHECKED or MF_UNCHECKED, with MF_BYCOMMAND or MF_BYPOSITION. Returns the
  // former check, kMenuNoItem when the item is not there.
  unsigned CheckMenuItem(unsigned item, unsigned flags);
  const Item* GetItem(unsigned position) const;

  // Asks `target` for the state of every command item of this menu (not of its sub-menus)
  // through its update handlers and applies it; items that nobody handles are disabled.
  void UpdateItems(AFXCmdTarget& target);

  // Shows the menu at `screenPoint` for the person to choose from, after `owner` has had
  // OnInitMenuPopup and every item has been refreshed through the owner's update handlers.
  // Runs until the person chose or dismissed it. The chosen command is sent to the owner,
  // or, with TPM_RETURNCMD, returned instead (0 when dismissed). Without TPM_RETURNCMD the
  // answer is non-zero when a command was chosen.
  int TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner);
  // What a menu bar adds to a pop-up it opens: whether the first item starts highlighted
  // (the person opened it from the keyboard), the pop-up's keyboard while it is open (for the
  // bar to send it to another title), and, once it closed, whether the person left it for
  // another title, and which (see AFXMenuNavigator).
  struct BarPopup {
    bool highlightFirst = false;
    AFXMenuNavigator* navigator = nullptr;
    AFXMenuNavigator::Leave leave = AFXMenuNavigator::Leave::kStay;
    int title = -1;
  };
  int TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner, BarPopup* bar);

  // The text as a person reads it: "&" marks dropped ("&&" is one "&") and the "\t" part
  // cut off.
  static std::string PlainText(const std::string& text);
  // The character an "&" marks in an item's text, folded as FoldMnemonic does; 0 when none.
  static char32_t GetMnemonic(const std::string& text);
  // A character as mnemonics compare it: letters in lower case (ASCII and Latin-1).
  static char32_t FoldMnemonic(char32_t codePoint);

 private:
  // The item and the menu holding it; null when it is not there.
  Item* FindItem(unsigned item, unsigned flags, CMenu** holder = nullptr);
  const Item* FindItem(unsigned item, unsigned flags) const;

  std::vector<Item> items_;
};
