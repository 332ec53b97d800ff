// The host's side of the view protocol: the program opens a document in a view that a
// factory makes, inside its main window, under the view's menu bar, with the view's keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/RZMainFrame.h"
#include "app/RZMealsHost.h"
#include "app/services/RZRecipeListDlg.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXMenuBar.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/resources/RZResourceModule.h"
#include "host/ui/resources/RZResources.h"
#include "host/view/RZSimpleViewTemplate.h"

namespace {

constexpr unsigned kTestCommand = 56001;

// A view window that answers one command.
class TestViewWnd : public CWnd, public AFXViewWindow {
 public:
  TestViewWnd(CWnd* /*parent*/, AFXView* view) : view(view) {}
  CWnd* GetViewWnd() override { return this; }
  void OnTest() { ++commands; }

  AFXView* view;
  int commands = 0;

 protected:
  // The table is built once, at the first call, and shared by the windows of this class; that
  // works because it holds pointers to methods and not to objects. It starts from CWnd's table, so
  // the commands of the base remain answered.
  const AFXCommandMap* GetCommandMap() const override {
    static const AFXCommandTable<TestViewWnd> table =
        AFXCommandTable<TestViewWnd>(CWnd::GetCommandMap()).On(kTestCommand, &TestViewWnd::OnTest);
    return &table;
  }
};

class TestView : public RZSimpleViewTemplate<TestViewWnd> {
 public:
  // Makes a fresh view with nothing copied from this one; the window passed in is not used.
  std::unique_ptr<RZView> Clone(CWnd*) override { return std::make_unique<TestView>(); }
};

// The menu bar and keys a view window with a menu gives its view, as the Meals window does.
constexpr unsigned kBarMenu = 4107;
constexpr unsigned kBarKeys = 4118;
constexpr unsigned kLockedCommand = 56002;  // the view disables it
constexpr unsigned kNewWindow = 56022;      // the host's, and nobody serves it
constexpr unsigned kPreviousDocument = 3047;  // the host's too, on Ctrl+Left

// The ampersand marks the mnemonic, and the text after the tab is only a label: the keys
// themselves are bound in BarKeys. The order of the items matters to the tests, which read the
// popup by position and expect Return to choose the first one, kTestCommand.
AFXMenuTemplate BarMenu() {
  return {kBarMenu,
          {{"&Fichier", 0, MF_POPUP,
            {{"&Test\tCtrl+T", kTestCommand, MF_STRING, {}},
             {"&Verrouillé\tCtrl+L", kLockedCommand, MF_STRING, {}},
             {"&Nouvelle fenêtre\tCtrl+D", kNewWindow, MF_STRING, {}},
             {"Fermer la fenê&tre\tCtrl+W", kCmdFileClose, MF_STRING, {}},
             {"&Quitter\tCtrl+Q", kCmdAppExit, MF_STRING, {}}}},
           {"A&ide", 0, MF_POPUP, {{"A &propos de Meals...", kCmdAppAbout, MF_STRING, {}}}}}};
}

// The Ctrl+Left entry has no menu item and no handler in these windows. It is there for the test
// of a key whose command nobody serves.
AFXAccelTemplate BarKeys() {
  return {kBarKeys,
          {{FVIRTKEY | FCONTROL, 'T', kTestCommand},
           {FVIRTKEY | FCONTROL, 'L', kLockedCommand},
           {FVIRTKEY | FCONTROL, 'Q', kCmdAppExit},
           {FVIRTKEY | FCONTROL, 'W', kCmdFileClose},
           {FVIRTKEY | FCONTROL, VK_LEFT, kPreviousDocument}}};
}

// A view window with a menu bar and keys; it may refuse to close, as an editor whose person
// cancels the save question does.
class BarViewWnd : public TestViewWnd {
 public:
  using TestViewWnd::TestViewWnd;
  void OnUpdateLocked(AFXCmdUI* ui) { ui->Enable(false); }
  // The view disables this command, so the counter must stay at 0. The handler exists all the
  // same, because a command without one would count as unserved and not as disabled.
  void OnLocked() { ++locked; }
  // Counts the questions as well as answering them, so a test can tell a view that refused from
  // one that was not asked.
  bool QueryHideView() override {
    ++closeQuestions;
    return mayClose;
  }

  int locked = 0;
  int closeQuestions = 0;
  bool mayClose = true;
  std::vector<unsigned> keys;

 protected:
  // Records the keys that reach the window as plain keys; one that was taken as a command's key
  // does not appear here.
  void OnKeyDown(unsigned key, unsigned, unsigned) override { keys.push_back(key); }
  int OnCreate(const AFXCreateParams& params) override {
    // The ids are kept by the view record and not by the window, so `view` has to be an RZView.
    // They are set during creation, and the frame shows the menu bar once the view is open.
    auto* record = dynamic_cast<RZView*>(view);
    record->SetMenuId(kBarMenu);
    record->SetAcceleratorId(kBarKeys);
    return TestViewWnd::OnCreate(params);
  }
  const AFXCommandMap* GetCommandMap() const override {
    // Extends the table of TestViewWnd, so kTestCommand is still answered here. OnUpdate adds the
    // method that decides whether the command is enabled.
    static const AFXCommandTable<BarViewWnd> table = AFXCommandTable<BarViewWnd>(TestViewWnd::GetCommandMap())
                                                         .On(kLockedCommand, &BarViewWnd::OnLocked)
                                                         .OnUpdate(kLockedCommand, &BarViewWnd::OnUpdateLocked);
    return &table;
  }
};

class BarView : public RZSimpleViewTemplate<BarViewWnd> {
 public:
  std::unique_ptr<RZView> Clone(CWnd*) override { return std::make_unique<BarView>(); }
};

class TestFactory final : public RZClassFactory {
 public:
  explicit TestFactory(bool withMenu = false) : withMenu_(withMenu) {}
  AFXObserver* CreateObject(RTCTag kind, std::string verb) override {
    // Serves just the opening of menus. The null for any other kind is what the test with a meal
    // plan relies on.
    if (kind != kMenuTag || verb != vOpen) return nullptr;
    // The cast gives both branches a common type; pointers to two unrelated view classes could not
    // stand in one conditional expression.
    return withMenu_ ? static_cast<AFXObserver*>(new BarView()) : new TestView();
  }

 private:
  bool withMenu_;
};

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart. A folder left by an
    // earlier process with the same id is deleted first, and it is not created again here: the
    // host starts with a path whose folder does not exist.
    folder_ = std::filesystem::temp_directory_path() / ("meals-frame-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    RZHostOptions options;
    options.storePath = (folder_ / "meals.db").string();
    options.pluginPath = MEALS_PLUGIN;
    const RTCStatus status = host_.Start(options);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  RZMealsHost host_;
};

// The main window showing a view with a menu bar and keys.
class MenuBarFrameTest : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    // Collects failure messages instead of letting them take their usual way. A test that provokes
    // one has to clear the list, since TearDown expects it to be empty.
    previousHandler_ = AFXFailure::SetHandler([this](const std::string& message) { failures_.push_back(message); });
    // Menu and keys must be registered before OpenView, because the view refers to them by id
    // alone.
    resources_.AddMenu(BarMenu());
    resources_.AddAccelerators(BarKeys());
    RZResources::Instance().AddModuleFirst(&resources_);
    {
      // The inner block releases the lock, so the test holds none on the document when the host
      // opens it.
      AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
      ASSERT_TRUE(menu);
    }
    // The factory is needed only during the call: it is gone when SetUp returns, while the view it
    // made lives on.
    TestFactory factory(true);
    ASSERT_TRUE(host_.OpenView(kMenuTag, "Lundi", factory).ok());
    frame_ = host_.GetMainFrame();
    view_ = dynamic_cast<BarView*>(frame_->GetView());
    ASSERT_NE(view_, nullptr);
    window_ = view_->GetWindow();
    // Keys go to the window with the focus, and the key tests count on it being this one.
    window_->SetFocus();
  }
  void TearDown() override {
    // The module and the handler refer to this fixture and must be taken back before it is
    // destroyed, as the registries outlive it.
    RZResources::Instance().RemoveModule(&resources_);
    AFXFailure::SetHandler(previousHandler_);
    // The queue is shared by the tests of the process; a quit posted by one of them would
    // otherwise still be there for the next.
    AFXEventQueue::Instance().Clear();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(failures_.empty()) << failures_.front();
    MainFrameTest::TearDown();
  }

  // Titles are counted from 0: Fichier is 0 and Aide is 1.
  void ClickTitle(AFXRobot& robot, int title) {
    AFXMenuBar* bar = frame_->GetMenuBar();
    robot.Click(bar, bar->GetTitleRect(title).CenterPoint());
  }

  RZResourceModule resources_{"frame test"};
  std::vector<std::string> failures_;
  AFXFailure::Handler previousHandler_;
  // These three pointers are borrowed: the host, the frame and the view own what they point to.
  // They hold good while the view opened in SetUp is the one shown.
  RZMainFrame* frame_ = nullptr;
  BarView* view_ = nullptr;
  BarViewWnd* window_ = nullptr;
};

TEST_F(MainFrameTest, ADocumentOpensInAViewInsideTheMainWindow) {
  {
    AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
    ASSERT_TRUE(menu);
  }
  TestFactory factory;
  ASSERT_TRUE(host_.OpenView(kMenuTag, "Lundi", factory).ok());
  RZMainFrame* frame = host_.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  auto* view = dynamic_cast<TestView*>(frame->GetView());
  ASSERT_NE(view, nullptr);
  auto* menu = dynamic_cast<RZMenu*>(view->GetSubject());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetName(), "Lundi");
  TestViewWnd* window = view->GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParent(), frame);
  EXPECT_TRUE(window->IsWindowVisible());
  // Without a menu the view fills the frame completely; compare the menu bar tests, where it
  // begins below the bar.
  EXPECT_EQ(window->GetClientRect(), frame->GetClientRect());

  EXPECT_TRUE(frame->OnCmdMsg(kTestCommand, 0, nullptr)) << "the frame passes commands to its view";
  EXPECT_EQ(window->commands, 1);

  // The view gets no call of its own here. Its new size shows that the frame passes its resizing
  // on.
  frame->MoveWindow(CRect(0, 0, 800, 500));
  EXPECT_EQ(window->GetClientRect(), CRect(0, 0, 800, 500));
}

TEST_F(MainFrameTest, CtrlAltROpensTheRecipeListWhateverTheView) {
  {
    AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
    AFXPtrLock<RZRTCObject> recipe = RZObjectFactory::Instance().CreateDoc(kRecipe, "Tarte", "", 1);
    // The recipe is committed before the list opens, since the list is expected to show exactly
    // this one.
    ASSERT_TRUE(recipe && recipe->Commit(0) == 1);
  }
  TestFactory factory;
  ASSERT_TRUE(host_.OpenView(kMenuTag, "Lundi", factory).ok());
  auto* view = dynamic_cast<TestView*>(host_.GetMainFrame()->GetView());
  ASSERT_NE(view, nullptr);
  view->GetWindow()->SetFocus();
  AFXRobot robot;
  // One dialog is announced and two keys are pressed: Ctrl+R alone is not supposed to open the
  // list, Ctrl+Alt+R is. The announcement comes before the keys because the dialog is answered
  // while the key is being handled.
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetOwner(), nullptr) << "an owned list would disable the windows it drags to";
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZRecipeListDlg::kRecipeList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 1);
        EXPECT_EQ(list->GetText(0), "Tarte");
      })
      .Press(IDOK);
  robot.Key('R', MK_CONTROL);
  robot.Key('R', MK_CONTROL | MK_ALT);
  robot.Verify();
}

// Two different reasons: for the first name there is no document, while the plan exists but the
// factory has no view for its kind. In the second case the message must name the kind.
TEST_F(MainFrameTest, WhatCannotBeOpenedIsSaidClearly) {
  TestFactory factory;
  EXPECT_FALSE(host_.OpenView(kMenuTag, "Absent", factory).ok());
  AFXPtrLock<RZRTCObject> plan = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Plan", "", 1);
  const RTCStatus status = host_.OpenView(kMealplanTag, "Plan", factory);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(RTCTagText(kMealplanTag)), std::string::npos) << status.message();
}

TEST_F(MenuBarFrameTest, TheViewsMenuBarShowsAcrossTheTopAndTheViewBelowIt) {
  AFXMenuBar* bar = frame_->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(bar->GetTitleCount(), 2);
  EXPECT_EQ(CMenu::PlainText(bar->GetTitleText(1)), "Aide");
  const CRect barPlace = bar->GetRectInParent();
  EXPECT_EQ(barPlace, CRect(0, 0, frame_->GetClientRect().Width(), bar->GetBarHeight()));
  // The view takes what the bar leaves. CRect holds edges and not sizes: with a bar 20 high the
  // view would run from 20 to 720 and so be 700 high.
  EXPECT_EQ(window_->GetRectInParent(), CRect(0, barPlace.bottom, 1024, 720));
  frame_->MoveWindow(CRect(0, 0, 800, 500));
  EXPECT_EQ(bar->GetRectInParent().Width(), 800);
  EXPECT_EQ(window_->GetRectInParent(), CRect(0, barPlace.bottom, 800, 500));

  // A view without a menu has the whole window, and no bar.
  TestFactory plain;
  // Opens the same document in another view. From here on the view is fetched from the frame
  // again, since view_ and window_ belong to the one shown before.
  ASSERT_TRUE(host_.OpenView(kMenuTag, "Lundi", plain).ok());
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(frame_->GetMenu(), nullptr);
  auto* plainView = dynamic_cast<TestView*>(frame_->GetView());
  ASSERT_NE(plainView, nullptr);
  EXPECT_EQ(plainView->GetWindow()->GetRectInParent(), frame_->GetClientRect());
}

TEST_F(MenuBarFrameTest, AClickedTitleShowsTheViewsEnablingAndTheChosenCommandReachesTheView) {
  AFXRobot robot;
  // The choice is prepared before the click, because the popup is handled within it.
  robot.ChoosePopupItem(kTestCommand);
  ClickTitle(robot, 0);
  ASSERT_EQ(robot.GetPopups().size(), 1u);
  const std::vector<AFXRobot::MenuItemSeen>& items = robot.GetPopups()[0].items;
  ASSERT_EQ(items.size(), 5u);
  // Gathered into one vector, so that a failure shows the five states side by side.
  const std::vector<bool> enabled = {items[0].enabled, items[1].enabled, items[2].enabled, items[3].enabled, items[4].enabled};
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true, true}))
      << "the view's command, the one it disables, a host item nobody serves, Close, Quit";
  EXPECT_EQ(window_->commands, 1);
}

TEST_F(MenuBarFrameTest, ADisabledCommandRunsNeitherFromTheMenuNorFromItsKey) {
  AFXRobot robot;
  robot.ChoosePopupItem(kLockedCommand);
  ClickTitle(robot, 0);
  // Choosing a disabled item is reported as a failure, which the fixture's handler caught. It is
  // cleared after the check so that TearDown does not count it.
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("disabled"), std::string::npos) << failures_[0];
  failures_.clear();
  robot.Key('L', MK_CONTROL);
  EXPECT_EQ(window_->locked, 0);
  // A disabled command still uses up its key, so the window does not see a plain L either. This
  // differs from a command that nobody serves, whose key is passed on.
  EXPECT_TRUE(window_->keys.empty()) << "the key of a disabled command does nothing at all";
}

TEST_F(MenuBarFrameTest, TheKeyOfACommandNobodyServesReachesTheFocusedWindow) {
  AFXRobot robot;
  robot.Key(VK_LEFT, MK_CONTROL);
  // The key is in the view's table, but neither view nor frame handles its command, so it arrives
  // as an ordinary key press.
  EXPECT_EQ(window_->keys, std::vector<unsigned>{VK_LEFT});
  robot.Key('T', MK_CONTROL);
  EXPECT_EQ(window_->keys.size(), 1u) << "Ctrl+T is the view's command";
  EXPECT_EQ(window_->commands, 1);
}

TEST_F(MenuBarFrameTest, KeysGoThroughTheViewsTableThenTheFramesOwn) {
  AFXRobot robot;
  robot.Key('T', MK_CONTROL);
  EXPECT_EQ(window_->commands, 1);
  robot.ExpectDialog(RZRecipeListDlg::IDD).Press(IDOK);
  // BarKeys has no entry for this key, so it is found in the frame's own table although the view
  // brings one.
  robot.Key('R', MK_CONTROL | MK_ALT);
  robot.ExpectPopup().Press(VK_RETURN);
  robot.Key('F', MK_ALT);
  EXPECT_EQ(window_->commands, 2) << "Alt+F opened Fichier on its first item";
}

TEST_F(MenuBarFrameTest, AboutTellsTheProgramAndItsVersion) {
  AFXRobot robot;
  // MEALS_VERSION has to be a string literal: it is joined with its neighbours when the test is
  // compiled.
  robot.ExpectMessageBoxText("Meals, version " MEALS_VERSION "\nPlanification des menus et des repas.", IDOK);
  robot.ChooseMenuCommand(frame_, kCmdAppAbout);
  const AFXRobot::MessageBoxSeen* box = robot.GetLastMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->caption, "A propos de Meals");
  EXPECT_EQ(box->icon, MB_ICONINFORMATION);
}

TEST_F(MenuBarFrameTest, QuitAsksTheViewFirstAndThenEndsTheProgram) {
  window_->mayClose = false;
  AFXRobot robot;
  robot.Key('Q', MK_CONTROL);
  EXPECT_EQ(window_->closeQuestions, 1);
  // The refusal must stop the command before anything is posted, so the queue is checked and not
  // just the counter.
  EXPECT_FALSE(AFXEventQueue::Instance().IsQuitPosted()) << "the person cancelled";
  window_->mayClose = true;
  robot.ChooseMenuCommand(frame_, kCmdAppExit);
  EXPECT_EQ(window_->closeQuestions, 2);
  EXPECT_TRUE(AFXEventQueue::Instance().IsQuitPosted());
  // Quitting only posts the request; the window is still there when the command returns. Closing,
  // tested below, does the opposite.
  EXPECT_TRUE(frame_->IsWindow()) << "the program closes its windows as it ends";
}

TEST_F(MenuBarFrameTest, CloseWindowAsksTheViewFirstAndThenCloses) {
  window_->mayClose = false;
  AFXRobot robot;
  robot.ChooseMenuCommand(frame_, kCmdFileClose);
  EXPECT_EQ(window_->closeQuestions, 1);
  EXPECT_TRUE(frame_->IsWindow());
  window_->mayClose = true;
  // The same command as above, now through its key, so both ways are seen to ask the view.
  robot.Key('W', MK_CONTROL);
  // The window is gone, but the frame object is still there and can be asked for its view.
  EXPECT_FALSE(frame_->IsWindow());
  EXPECT_EQ(frame_->GetView(), nullptr) << "the view closed with its window";
  EXPECT_FALSE(AFXEventQueue::Instance().IsQuitPosted());
}

}  // namespace
