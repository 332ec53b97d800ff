// Menus from resources, their editing, pop-up menus refreshed through the update handlers
// and the chosen command, the menu bar.
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/CMenu.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

constexpr unsigned kServings = 9528;
// The calendar window has no entry for this command, which is what makes its item come out
// disabled.
constexpr unsigned kHostOnly = 56022;
constexpr unsigned kContextMenu = 9116;

// The outer menu holds a single pop-up without a title, as a context menu is tracked through
// GetSubMenu(0). In the texts, "&" marks the mnemonic and the part after the tab is the shortcut
// shown beside the item.
AFXMenuTemplate ContextTemplate() {
  return {kContextMenu,
          {{"", 0, MF_POPUP,
            {{"&Couper\tCtrl+X", kCmdEditCut, MF_STRING, {}},
             {"Co&pier\tCtrl+C", kCmdEditCopy, MF_STRING, {}},
             {"C&oller\tCtrl+V", kCmdEditPaste, MF_STRING, {}},
             {"", 0, MF_SEPARATOR, {}},
             {"Définir les portions", kServings, MF_STRING, {}},
             {"Fenêtre", kHostOnly, MF_STRING, {}}}}}};
}

// A calendar-like window: its context menu is refreshed by its update handlers.
class CalendarWnd : public CWnd {
 public:
  std::vector<unsigned> ran;
  bool canPaste = false;
  unsigned trackFlags = TPM_LEFTALIGN | TPM_RIGHTBUTTON;
  // Starts at -1, which none of the tests expects back: 0 stands for a dismissed menu, 1 for a
  // command that was sent, and with TPM_RETURNCMD it is the chosen id.
  int trackAnswer = -1;
  CPoint trackedAt;

  void OnCut() { ran.push_back(kCmdEditCut); }
  void OnCopy() { ran.push_back(kCmdEditCopy); }
  void OnPaste() { ran.push_back(kCmdEditPaste); }
  void OnServings() { ran.push_back(kServings); }
  void OnUpdatePaste(AFXCmdUI* ui) { ui->Enable(canPaste); }
  void OnUpdateCopy(AFXCmdUI* ui) { ui->SetCheck(1); }
  void OnUpdateServings(AFXCmdUI* ui) { ui->SetText("Définir les portions (4)"); }

 protected:
  void OnContextMenu(CWnd*, CPoint point) override {
    // A local menu is enough because TrackPopupMenu returns only after the pop-up has closed.
    // Passing this as owner sends the update queries and the chosen command to this window's
    // table.
    CMenu menu;
    // ASSERT_TRUE leaves the function with a plain return, so it can be used here only because the
    // handler returns void.
    ASSERT_TRUE(menu.LoadMenu(kContextMenu));
    trackedAt = point;
    trackAnswer = menu.GetSubMenu(0)->TrackPopupMenu(trackFlags, point.x, point.y, this);
  }
  const AFXCommandMap* GetCommandMap() const override {
    static const AFXCommandTable<CalendarWnd> table = AFXCommandTable<CalendarWnd>(CWnd::GetCommandMap())
                                                          .On(kCmdEditCut, &CalendarWnd::OnCut)
                                                          .On(kCmdEditCopy, &CalendarWnd::OnCopy)
                                                          .On(kCmdEditPaste, &CalendarWnd::OnPaste)
                                                          .On(kServings, &CalendarWnd::OnServings)
                                                          .OnUpdate(kCmdEditPaste, &CalendarWnd::OnUpdatePaste)
                                                          .OnUpdate(kCmdEditCopy, &CalendarWnd::OnUpdateCopy)
                                                          .OnUpdate(kServings, &CalendarWnd::OnUpdateServings);
    return &table;
  }
};

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Registered before any test right-clicks, since OnContextMenu loads the menu by its id.
    resources_.AddMenu(ContextTemplate());
    calendar_.CreateEx({"", "", WS_VISIBLE, CRect(100, 100, 500, 400), 0});
  }
  void TearDown() override {
    calendar_.DestroyWindow();
    UiTest::TearDown();
  }

  CalendarWnd calendar_;
};

TEST_F(MenuTest, PopupItemsAreRefreshedThroughTheUpdateHandlersBeforeTheyShow) {
  AFXRobot robot;
  // An answer of 0 closes the pop-up without choosing. It is queued first because the right click
  // does not return until the menu is closed.
  robot.ChoosePopupItem(0);
  robot.RightClick(&calendar_, CPoint(20, 30));
  ASSERT_EQ(robot.GetPopups().size(), 1u);
  const AFXRobot::PopupSeen& popup = robot.GetPopups()[0];
  // The click is given in the window's own coordinates and the menu opens in screen coordinates:
  // (20, 30) in a window at (100, 100) gives (120, 130).
  EXPECT_EQ(popup.point, CPoint(120, 130));
  EXPECT_EQ(popup.flags, TPM_LEFTALIGN | TPM_RIGHTBUTTON);
  ASSERT_EQ(popup.items.size(), 6u);
  EXPECT_TRUE(popup.items[0].enabled) << "handled, no update handler";
  EXPECT_TRUE(popup.items[1].checked);
  EXPECT_FALSE(popup.items[2].enabled) << "its update handler disables it";
  EXPECT_TRUE(popup.items[3].separator);
  EXPECT_EQ(popup.items[4].text, "Définir les portions (4)");
  EXPECT_FALSE(popup.items[5].enabled) << "nobody handles it";
  EXPECT_EQ(calendar_.trackAnswer, 0);
  EXPECT_TRUE(calendar_.ran.empty()) << "dismissed: no command";
}

TEST_F(MenuTest, TheChosenCommandIsSentToTheOwner) {
  // Without this the update handler would disable Paste, and the item could not be chosen.
  calendar_.canPaste = true;
  AFXRobot robot;
  robot.ChoosePopupItem(kCmdEditPaste);
  robot.RightClick(&calendar_);
  EXPECT_EQ(calendar_.ran, std::vector<unsigned>{kCmdEditPaste});
  EXPECT_EQ(calendar_.trackAnswer, 1);
}

TEST_F(MenuTest, WithReturnCmdTheChosenCommandIsReturnedNotSent) {
  // TPM_RETURNCMD turns the result from a yes or no into the command id itself, and leaves running
  // the command to the caller.
  calendar_.trackFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTBUTTON;
  AFXRobot robot;
  robot.ChoosePopupItem(kServings);
  robot.RightClick(&calendar_);
  EXPECT_EQ(calendar_.trackAnswer, static_cast<int>(kServings));
  EXPECT_TRUE(calendar_.ran.empty());
}

TEST_F(MenuTest, TheKeyboardWorksInAContextMenuWhereLeftAndRightLeadNowhere) {
  calendar_.canPaste = true;
  AFXRobot robot;
  // Right and Left change nothing, as there is no sub-menu or neighbouring menu to go to. The
  // first Up starts from the end and passes the disabled last item to reach the servings; the
  // second skips the separator and lands on Paste.
  robot.ExpectPopup().Press(VK_RIGHT).Press(VK_LEFT).Press(VK_UP).Press(VK_UP).Press(VK_RETURN);
  robot.RightClick(&calendar_);
  EXPECT_EQ(calendar_.ran, std::vector<unsigned>{kCmdEditPaste}) << "up from the servings, over the separator";
  robot.ExpectPopup().Type("o");
  robot.RightClick(&calendar_);
  EXPECT_EQ(calendar_.ran, (std::vector<unsigned>{kCmdEditPaste, kCmdEditPaste})) << "C&oller";
  // Escape closes the menu even with an item selected, so the number of commands stays at 2.
  robot.ExpectPopup().Press(VK_DOWN).Press(VK_ESCAPE);
  robot.RightClick(&calendar_);
  EXPECT_EQ(calendar_.ran.size(), 2u);
}

TEST(MenuMnemonicTest, TheMarkedCharacterIsTheMnemonicInLowerCase) {
  EXPECT_EQ(CMenu::GetMnemonic("&Fichier"), U'f');
  EXPECT_EQ(CMenu::GetMnemonic("O&utils\tAlt+U"), U'u');
  EXPECT_EQ(CMenu::GetMnemonic("Pain && &Beurre"), U'b') << "a doubled mark is a plain &";
  EXPECT_EQ(CMenu::GetMnemonic("&Édition"), U'\u00e9');
  EXPECT_EQ(CMenu::GetMnemonic("Boisson du soir"), 0u);
  // Nothing follows the mark, so there is no mnemonic, just as in a text without a mark.
  EXPECT_EQ(CMenu::GetMnemonic("Fin&"), 0u);
  EXPECT_EQ(CMenu::FoldMnemonic(U'\u00c9'), U'\u00e9');
  // Capitals from U+00C0 to U+00DE lie 0x20 below their small letters, as 0xC9 + 0x20 = 0xE9.
  // U+00D7 is the exception in that block: adding 0x20 would turn it into U+00F7, the division
  // sign.
  EXPECT_EQ(CMenu::FoldMnemonic(U'\u00d7'), U'\u00d7') << "the multiplication sign has no lower case";
}

TEST_F(MenuTest, MenusLoadFromResourcesWithTheirTexts) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kContextMenu));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(menu.GetMenuItemID(0), kMenuNoItem) << "a pop-up has no command";
  EXPECT_EQ(popup->GetMenuItemCount(), 6u);
  // Position 3 is the separator, whose id is 0; the pop-up above answers kMenuNoItem instead, so
  // the two can be told apart.
  EXPECT_EQ(popup->GetMenuItemID(3), 0u);
  EXPECT_EQ(popup->GetMenuString(kCmdEditCopy, MF_BYCOMMAND), "Co&pier\tCtrl+C");
  EXPECT_EQ(menu.GetMenuString(kCmdEditCopy, MF_BYCOMMAND), "Co&pier\tCtrl+C") << "by command searches the sub-menus";
  EXPECT_EQ(CMenu::PlainText("Co&pier\tCtrl+C"), "Copier");
  EXPECT_EQ(CMenu::PlainText("Pain && beurre"), "Pain & beurre");
  EXPECT_FALSE(menu.LoadMenu(4242));
}

TEST_F(MenuTest, ItemsAreEnabledCheckedRelabelledInsertedAndRemoved) {
  CMenu menu;
  menu.LoadMenu(kContextMenu);
  // The call returns the state the item had before, so the next line gets back the MF_GRAYED set
  // here. By command, an item is found inside the pop-up although the call is made on the outer
  // menu.
  EXPECT_EQ(menu.EnableMenuItem(kCmdEditCut, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(menu.EnableMenuItem(kCmdEditCut, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(menu.CheckMenuItem(2, MF_BYPOSITION | MF_CHECKED), kMenuNoItem) << "the bar has one item only";
  CMenu* popup = menu.GetSubMenu(0);
  EXPECT_EQ(popup->CheckMenuItem(2, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_NE(popup->GetMenuState(kCmdEditPaste, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_TRUE(menu.SetMenuItemText(kServings, MF_BYCOMMAND, "Portions"));
  EXPECT_EQ(popup->GetMenuString(4, MF_BYPOSITION), "Portions");
  // The new item goes in front of Paste, in the pop-up where Paste was found and not in the outer
  // menu. The order becomes cut, copy, undo, paste, which puts undo at position 2.
  EXPECT_TRUE(menu.InsertMenu(kCmdEditPaste, MF_BYCOMMAND | MF_STRING, kCmdEditUndo, "Ann&uler"));
  EXPECT_EQ(popup->GetMenuItemID(2), kCmdEditUndo);
  EXPECT_TRUE(menu.RemoveMenu(kCmdEditCopy, MF_BYCOMMAND));
  EXPECT_FALSE(menu.RemoveMenu(kCmdEditCopy, MF_BYCOMMAND));
  // Six items to begin with, one inserted and one removed.
  EXPECT_EQ(popup->GetMenuItemCount(), 6u);
  EXPECT_EQ(menu.GetMenuState(kCmdEditCopy, MF_BYCOMMAND), kMenuNoItem);
}

// An update handler that takes its own item out of the menu, as a window that offers a
// command only in some states does.
class RemovingWnd : public CWnd {
 public:
  void OnAny() {}
  // Works by position, so the index held by the update object has to be the item's current place
  // in the menu.
  void OnUpdateCut(AFXCmdUI* ui) { ui->GetMenu()->RemoveMenu(ui->GetIndex(), MF_BYPOSITION); }
  void OnUpdateOther(AFXCmdUI* ui) { ui->SetText("seen"); }

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    static const AFXCommandTable<RemovingWnd> table =
        AFXCommandTable<RemovingWnd>(CWnd::GetCommandMap())
            .OnUpdate(kCmdEditCut, &RemovingWnd::OnUpdateCut)
            .OnUpdateRange(kCmdEditCopy, kCmdEditPaste, &RemovingWnd::OnUpdateOther);
    return &table;
  }
};

TEST_F(UiTest, AnUpdateHandlerMayRemoveItsItem) {
  RemovingWnd window;
  CMenu menu;
  menu.AppendMenu(MF_STRING, kCmdEditCut, "Couper");
  menu.AppendMenu(MF_STRING, kCmdEditCopy, "Copier");
  menu.AppendMenu(MF_STRING, kCmdEditPaste, "Coller");
  // Removing Couper at position 0 moves Copier into its place. The refresh has to look at position
  // 0 again; if it simply went on to 1, Copier would be skipped and keep its old text.
  menu.UpdateItems(window);
  ASSERT_EQ(menu.GetMenuItemCount(), 2u);
  EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "seen");
  EXPECT_EQ(menu.GetMenuString(1, MF_BYPOSITION), "seen");
}

TEST_F(MenuTest, MenuBarCommandsAreCheckedAndSentToTheFrame) {
  auto bar = std::make_unique<CMenu>();
  bar->LoadMenu(kContextMenu);
  // The window takes the menu over, so from here on it is reached through GetMenu.
  calendar_.SetMenu(std::move(bar));
  AFXRobot robot;
  // Goes through the bar's pop-up as a user would, so the update handlers run before the command
  // is sent. That is why the servings item has its new text afterwards, although another command
  // was chosen.
  robot.ChooseMenuCommand(&calendar_, kCmdEditCut);
  EXPECT_EQ(calendar_.ran, std::vector<unsigned>{kCmdEditCut});
  EXPECT_EQ(calendar_.GetMenu()->GetMenuString(kServings, MF_BYCOMMAND), "Définir les portions (4)")
      << "opening the pop-up refreshed it";
}

}  // namespace
