// The menu bar: its titles drawn in a strip, a title's pop-up opened by a click below it and
// refreshed by the frame's update handlers, the keyboard inside the pop-ups (moving,
// sub-menus, mnemonics, going from title to title), the mouse going to another title, and
// the command reaching the frame.
#include "host/ui/controls/AFXMenuBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

constexpr unsigned kNewMenu = 56230;
constexpr unsigned kNewPlan = 56231;
constexpr unsigned kSave = 57603;    // its update handler disables it
constexpr unsigned kImport = 56000;  // nobody handles it
constexpr unsigned kQuit = 57665;
constexpr unsigned kCopy = 57634;
constexpr unsigned kBreakfast = 56057;
constexpr unsigned kDinner = 56062;
constexpr unsigned kZoom = 56300;
constexpr unsigned kCost = 56086;

// The values index the top-level entries of BarTemplate, so both must keep the same order. The
// tests pass them to GetTitleRect and compare them with what HitTest and GetOpenTitle return,
// where -1 means no title.
enum Title { kFile, kEdit, kView, kTools };

// The tests lean on positions and mnemonics here. The first pop-up has six entries with the
// separator at index 2, so Enregistrer is 3 and Importer is 4. Copier and the sub-menu after it
// share the mnemonic p, and Affichage is the one greyed title, which the keyboard has to pass
// over.
std::vector<AFXMenuItemTemplate> BarTemplate() {
  return {{"&Fichier", 0, MF_POPUP,
           {{"Nouve&au menu", kNewMenu, MF_STRING, {}},
            {"Nou&velle organisation des repas", kNewPlan, MF_STRING, {}},
            {"", 0, MF_SEPARATOR, {}},
            {"&Enregistrer\tCtrl+S", kSave, MF_STRING, {}},
            {"&Importer...", kImport, MF_STRING, {}},
            {"&Quitter\tCtrl+Q", kQuit, MF_STRING, {}}}},
          {"&Edition", 0, MF_POPUP,
           {{"Co&pier\tCtrl+C", kCopy, MF_STRING, {}},
            {"Insérer un re&pas...", 0, MF_POPUP,
             {{"&Petit déjeuner", kBreakfast, MF_STRING, {}}, {"&Dîner", kDinner, MF_STRING, {}}}}}},
          {"&Affichage", 0, MF_POPUP | MF_GRAYED, {{"&Zoom", kZoom, MF_STRING, {}}}},
          {"O&utils", 0, MF_POPUP, {{"Analyser le coût...", kCost, MF_STRING, {}}}}};
}

// A main window with a menu and the bar that shows it; it runs and refreshes the commands.
class FrameWnd : public CWnd {
 public:
  // The menu is attached before the bar is created. CreateChild takes the bar over from its
  // unique_ptr, so `bar` is a plain pointer that stays null until the last statement.
  FrameWnd() {
    CreateEx({"", "Meals", WS_VISIBLE, CRect(40, 30, 640, 430), 0});
    auto menu = std::make_unique<CMenu>();
    menu->LoadTemplate(BarTemplate());
    SetMenu(std::move(menu));
    bar = CreateChild(std::make_unique<AFXMenuBar>(), {"", "", WS_VISIBLE, CRect(0, 0, 600, 22), 0});
  }

  // Alt with a title's mnemonic opens it, as a main window lets its bar see the keys.
  bool PreTranslateMessage(const AFXMessage& message) override {
    // The bar is asked first, and the base class gets the message only when the bar did not use
    // it.
    return bar->TranslateMenuKey(message) || CWnd::PreTranslateMessage(message);
  }

  // One handler serves every command in the table. It adds one entry to each list, so
  // openWhileRunning[i] is the title that was open when ran[i] arrived.
  void Run(unsigned id) {
    ran.push_back(id);
    openWhileRunning.push_back(bar->GetOpenTitle());
  }
  void OnUpdateSave(AFXCmdUI* ui) { ui->Enable(false); }
  // The longer text lets a test see that the pop-up shows the refreshed item and not the
  // template's, and the recorded title tells when the refresh took place.
  void OnUpdateCost(AFXCmdUI* ui) {
    ui->SetText("Analyser le coût par menu...");
    openWhileRefreshed = bar->GetOpenTitle();
  }

  AFXMenuBar* bar = nullptr;
  std::vector<unsigned> ran;
  std::vector<int> openWhileRunning;
  // Starts at -2 because GetOpenTitle gives -1 when nothing is open; a test can thus tell a
  // refresh with no open title from no refresh at all.
  int openWhileRefreshed = -2;

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    // Built on the first call and shared by later frames, so it may hold nothing that belongs to
    // one window. kImport is left out on purpose of the tests: a command with no handler must show
    // disabled. The range from kBreakfast to kDinner also takes in the ids 56058 to 56061, which
    // the template does not use.
    static const AFXCommandTable<FrameWnd> table = AFXCommandTable<FrameWnd>(CWnd::GetCommandMap())
                                                       .OnRange(kNewMenu, kNewPlan, &FrameWnd::Run)
                                                       .OnRange(kSave, kSave, &FrameWnd::Run)
                                                       .OnRange(kQuit, kQuit, &FrameWnd::Run)
                                                       .OnRange(kCopy, kCopy, &FrameWnd::Run)
                                                       .OnRange(kBreakfast, kDinner, &FrameWnd::Run)
                                                       .OnRange(kZoom, kZoom, &FrameWnd::Run)
                                                       .OnRange(kCost, kCost, &FrameWnd::Run)
                                                       .OnUpdate(kSave, &FrameWnd::OnUpdateSave)
                                                       .OnUpdate(kCost, &FrameWnd::OnUpdateCost);
    return &table;
  }
};

class MenuBarTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame_ = std::make_unique<FrameWnd>();
  }
  // The window is destroyed while the base fixture is still set up; the FrameWnd object itself
  // lives on until the fixture is destroyed.
  void TearDown() override {
    frame_->DestroyWindow();
    UiTest::TearDown();
  }

  AFXMenuBar& Bar() const { return *frame_->bar; }
  CPoint TitleMiddle(int title) const { return Bar().GetTitleRect(title).CenterPoint(); }
  void ClickTitle(AFXRobot& robot, int title) { robot.Click(&Bar(), TitleMiddle(title)); }

  std::unique_ptr<FrameWnd> frame_;
};

TEST_F(MenuBarTest, ShowsTheTitlesLeftToRightWithTheirMnemonicUnderlined) {
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(Bar());
  // The number is the index of the underlined letter once the & is removed: "O&utils" is drawn as
  // "Outils" with index 1, the others have 0.
  const std::vector<std::pair<std::string, int>> titles = {{"Fichier", 0}, {"Edition", 0}, {"Affichage", 0}, {"Outils", 1}};
  int left = 0;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const auto& [text, mnemonic] = titles[i];
    const AFXDisplayOp* drawn = painted.FindText(text);
    ASSERT_NE(drawn, nullptr) << text << " in\n" << painted.DescribeTexts();
    EXPECT_EQ(drawn->mnemonic, mnemonic) << text;
    const CRect place = Bar().GetTitleRect(static_cast<int>(i));
    EXPECT_GE(place.left, left) << text;
    EXPECT_TRUE(painted.HasText(text, static_cast<int>(i) == kView ? AFXControlLook::DisabledText() : AFXControlLook::ButtonText(), place)) << text;
    // Carrying the right edge over makes the next title start at or after it, which proves both
    // the order and the lack of overlap.
    left = place.right;
  }
  EXPECT_EQ(Bar().HitTest(TitleMiddle(kEdit)), kEdit);
  // x = 590 is still inside the bar, which is 600 wide, but past the last title.
  EXPECT_EQ(Bar().HitTest(CPoint(590, 10)), -1);
}

TEST_F(MenuBarTest, AClickOpensTheTitlesPopupBelowItAsTheFrameRefreshedIt) {
  AFXRobot robot;
  // The choice is set before the click, because the pop-up has been opened, answered and closed by
  // the time ClickTitle returns.
  robot.ChoosePopupItem(kNewPlan);
  ClickTitle(robot, kFile);
  ASSERT_EQ(robot.GetPopups().size(), 1u);
  const AFXRobot::PopupSeen& popup = robot.GetPopups()[0];
  CRect title = Bar().GetTitleRect(kFile);
  // GetTitleRect answers in the bar's client coordinates while the pop-up's point is in screen
  // coordinates.
  Bar().ClientToScreen(&title);
  EXPECT_EQ(popup.point, CPoint(title.left, title.bottom));
  ASSERT_EQ(popup.items.size(), 6u);
  EXPECT_TRUE(popup.items[0].enabled);
  EXPECT_TRUE(popup.items[2].separator);
  EXPECT_FALSE(popup.items[3].enabled) << "its update handler disables it";
  EXPECT_FALSE(popup.items[4].enabled) << "nobody handles it";
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kNewPlan});
  EXPECT_EQ(frame_->openWhileRunning, std::vector<int>{-1}) << "the menu closes before its command runs";
  EXPECT_EQ(Bar().GetOpenTitle(), -1);

  // The id 0 dismisses the pop-up. The count of commands below therefore stays at the one left by
  // the first click.
  robot.ChoosePopupItem(0);
  ClickTitle(robot, kTools);
  EXPECT_EQ(frame_->openWhileRefreshed, kTools) << "the title shows open while its pop-up is prepared";
  EXPECT_EQ(robot.GetPopups().back().items[0].text, "Analyser le coût par menu...");
  EXPECT_EQ(frame_->ran.size(), 1u) << "dismissed: no command";
}

TEST_F(MenuBarTest, ADisabledTitleOrItemCannotBeChosen) {
  AFXRobot robot;
  ClickTitle(robot, kView);
  EXPECT_TRUE(robot.GetPopups().empty()) << "a disabled title opens nothing";
  // From here on failures are collected in failures_, so that the refused choice can be checked by
  // its text and counted.
  CaptureFailures();
  robot.ChoosePopupItem(kSave);
  ClickTitle(robot, kFile);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("disabled"), std::string::npos) << failures_[0];
  // The letter e belongs to Enregistrer, which its update handler disables, so it runs nothing and
  // a second failure is recorded.
  robot.ExpectPopup().Type("e");
  ClickTitle(robot, kFile);
  EXPECT_EQ(failures_.size(), 2u) << "the mnemonic of a disabled item is no use";
  EXPECT_TRUE(frame_->ran.empty());
}

struct KeyCase {
  const char* name;
  int title;
  // With the Win32 key codes, 0x61 to 0x7A are numeric pad and function keys, so such a key cannot
  // be listed: VK_F1 is 0x70, the same value as 'p', and would be typed as that letter.
  std::vector<unsigned> keys;  // a key, or a letter typed when it is one of a-z
  unsigned command;            // 0: dismissed
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class MenuBarKeyTest : public MenuBarTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuBarKeyTest, TheKeyboardMovesAndChoosesInThePopup) {
  const KeyCase& c = GetParam();
  AFXRobot robot;
  // The keys are added to the script before the click, since the pop-up plays them while
  // ClickTitle is running.
  AFXPopupScript script = robot.ExpectPopup();
  for (unsigned key : c.keys) {
    if (key >= 'a' && key <= 'z') {
      script.Type(std::string(1, static_cast<char>(key)));
    } else {
      script.Press(key);
    }
  }
  ClickTitle(robot, c.title);
  EXPECT_EQ(frame_->ran, c.command != 0 ? std::vector<unsigned>{c.command} : std::vector<unsigned>{});
  // A sub-menu is not counted as a pop-up of its own, so this is 1 even for the cases that open
  // one.
  EXPECT_EQ(robot.GetPopups().size(), 1u);
}

// In Fichier three Downs reach items 0, 1 and then 5, skipping the separator at 2 and the disabled
// 3 and 4. In Edition, Up from nothing highlights item 1, the sub-menu; after Right and Left it is
// highlighted again, so one more Up gives Copier. With the shared mnemonic the first p only
// highlights Copier and the second moves to the sub-menu, which Return opens for d to choose
// Dîner. Case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuBarKeyTest,
    ::testing::Values(KeyCase{"DownThenReturnChoosesTheFirstItem", kFile, {VK_DOWN, VK_RETURN}, kNewMenu},
                      KeyCase{"DownPassesOverSeparatorAndDisabledItems", kFile, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, kQuit},
                      KeyCase{"UpFromNothingGoesToTheLastItem", kFile, {VK_UP, VK_RETURN}, kQuit},
                      KeyCase{"DownWrapsFromTheLastToTheFirst", kFile, {VK_UP, VK_DOWN, VK_RETURN}, kNewMenu},
                      KeyCase{"ReturnWithNothingHighlightedDoesNothing", kFile, {VK_RETURN, VK_ESCAPE}, 0},
                      KeyCase{"EscapeDismisses", kFile, {VK_DOWN, VK_ESCAPE}, 0},
                      KeyCase{"RightOpensTheSubMenuOnItsFirstItem", kEdit, {VK_UP, VK_RIGHT, VK_RETURN}, kBreakfast},
                      KeyCase{"ReturnOpensTheSubMenuToo", kEdit, {VK_UP, VK_RETURN, VK_DOWN, VK_RETURN}, kDinner},
                      KeyCase{"LeftClosesOnlyTheSubMenu", kEdit, {VK_UP, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, kCopy},
                      KeyCase{"EscapeClosesOnlyTheSubMenu", kEdit, {VK_UP, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}, 0},
                      KeyCase{"AMnemonicChoosesItsItem", kFile, {'q'}, kQuit},
                      KeyCase{"AMnemonicOpensItsSubMenu", kEdit, {'p', 'p', VK_RETURN, 'd'}, kDinner},
                      KeyCase{"ASharedMnemonicGoesFromOneItemToTheNext", kEdit, {'p', VK_RETURN}, kCopy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuBarTest, LeftAndRightGoToTheNeighbouringTitlesPassingOverADisabledOne) {
  AFXRobot robot;
  // Each ExpectPopup answers one pop-up, in the order they open, so all six are queued before the
  // single click that starts the chain.
  robot.ExpectPopup().Press(VK_RIGHT);                  // Fichier
  robot.ExpectPopup().Press(VK_RIGHT);                  // Edition, its first item highlighted
  robot.ExpectPopup().Press(VK_RIGHT);                  // Outils: Affichage is disabled
  robot.ExpectPopup().Press(VK_LEFT);                   // Fichier again, round the end
  robot.ExpectPopup().Press(VK_LEFT);                   // Outils
  robot.ExpectPopup().Press(VK_RETURN);                 // Edition: Copier
  ClickTitle(robot, kFile);
  // The pop-ups seen are Fichier, Edition, Outils, Fichier, Outils, Edition, at indices 0 to 5.
  // The last needs only Return because arriving by an arrow key highlights the first item.
  ASSERT_EQ(robot.GetPopups().size(), 6u);
  CRect tools = Bar().GetTitleRect(kTools);
  Bar().ClientToScreen(&tools);
  EXPECT_EQ(robot.GetPopups()[2].point, CPoint(tools.left, tools.bottom));
  EXPECT_EQ(robot.GetPopups()[3].items.size(), 6u) << "Fichier";
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kCopy});
  EXPECT_EQ(Bar().GetOpenTitle(), -1);
}

TEST_F(MenuBarTest, TheMouseOverAnotherTitleOpensThatOne) {
  AFXRobot robot;
  // Over its own title, then over the disabled one: Fichier stays; then over Outils.
  robot.ExpectPopup().MoveTo(&Bar(), TitleMiddle(kFile)).MoveTo(&Bar(), TitleMiddle(kView)).MoveTo(&Bar(), TitleMiddle(kTools));
  robot.ExpectPopup().Press(VK_DOWN).Press(VK_RETURN);  // Outils, nothing highlighted yet
  ClickTitle(robot, kFile);
  // The moves over Fichier itself and over the disabled Affichage add no pop-up, so only the first
  // and the one of Outils are counted.
  ASSERT_EQ(robot.GetPopups().size(), 2u);
  EXPECT_EQ(robot.GetPopups()[1].items.size(), 1u) << "Outils";
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kCost});
}

TEST_F(MenuBarTest, RightOnASubMenuOpensItInsteadOfMovingOn) {
  AFXRobot robot;
  // Up highlights the sub-menu entry, the first Right goes into it, and only the second one leaves
  // for the next title.
  robot.ExpectPopup().Press(VK_UP).Press(VK_RIGHT).Press(VK_RIGHT);  // in the sub-menu: to Outils
  robot.ExpectPopup().Press(VK_RETURN);
  ClickTitle(robot, kEdit);
  ASSERT_EQ(robot.GetPopups().size(), 2u);
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kCost});
}

TEST_F(MenuBarTest, AltWithAMnemonicOpensItsTitleWithTheFirstItemHighlighted) {
  AFXRobot robot;
  robot.ExpectPopup().Press(VK_RETURN);
  robot.Key('U', MK_ALT);
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kCost});
  // The first item is already highlighted on opening, so one Down lands on the second, kNewPlan,
  // and not on kNewMenu.
  robot.ExpectPopup().Press(VK_DOWN).Press(VK_RETURN);
  robot.Key('F', MK_ALT);
  EXPECT_EQ(frame_->ran, (std::vector<unsigned>{kCost, kNewPlan}));
  // Nothing opens for these: Affichage is disabled, no title has X, Ctrl+Alt is no mnemonic.
  robot.Key('A', MK_ALT);
  robot.Key('X', MK_ALT);
  robot.Key('F', MK_ALT | MK_CONTROL);
  // Without Alt the letter is no menu key either; the count below stays at the two pop-ups opened
  // before.
  robot.Key('F');
  EXPECT_EQ(robot.GetPopups().size(), 2u);
}

TEST_F(MenuBarTest, F10OpensTheFirstTitleOnItsFirstItem) {
  AFXRobot robot;
  robot.ExpectPopup().Press(VK_RIGHT);
  robot.ExpectPopup().Press(VK_RETURN);
  robot.Key(VK_F10);
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kCopy}) << "F10, Right to Edition, Return on Copier";
  robot.Key(VK_F10, MK_SHIFT);
  EXPECT_EQ(robot.GetPopups().size(), 2u) << "Shift+F10 is no menu key";
}

// The entry is appended after the bar was created, with no call to tell the bar, so the bar has to
// take its titles from the menu as it now is. It becomes index 4, past the Title values, and
// having no MF_POPUP it runs kZoom straight away.
TEST_F(MenuBarTest, ATitleThatIsACommandRunsIt) {
  CMenu& menu = *frame_->GetMenu();
  menu.AppendMenu(MF_STRING, kZoom, "&Zoom");
  AFXRobot robot;
  ClickTitle(robot, 4);
  EXPECT_TRUE(robot.GetPopups().empty());
  EXPECT_EQ(frame_->ran, std::vector<unsigned>{kZoom});
}

TEST_F(MenuBarTest, AFrameWithoutAMenuShowsNoTitles) {
  frame_->SetMenu(nullptr);
  EXPECT_EQ(Bar().GetTitleCount(), 0);
  EXPECT_TRUE(Bar().GetTitleRect(0).IsRectEmpty());
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(Bar());
  EXPECT_EQ(painted.DescribeTexts(), "");
  AFXRobot robot;
  // No expectation follows: the click only has to pass without failure on a bar that has nothing
  // under the mouse.
  robot.Click(frame_->bar, CPoint(10, 10));
}

}  // namespace
