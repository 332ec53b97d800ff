// The view protocol: a view makes its window under the parent, shows, hides and resizes it,
// follows its subject, offers its menu and accelerator resources and passes commands on.
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/CDialog.h"
#include "host/ui/CMenu.h"
#include "host/view/RZSimpleViewTemplate.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

constexpr unsigned kViewDialog = 9101;
constexpr unsigned kSave = 57603;

// The window that TestView creates: a dialog that also answers the view's questions. Its public
// flags let a test steer those answers, and the counter shows whether a command arrived.
class TestViewDlg : public CDialog, public AFXViewWindow {
 public:
  TestViewDlg(CWnd* parent, AFXView* view) : CDialog(kViewDialog, parent), view(view) {}

  AFXView* view;
  bool mayHide = true;
  // Off at first, so the update handler disables the save command until a test turns this on.
  bool canSave = false;
  int saves = 0;

  CWnd* GetViewWnd() override { return this; }
  bool QueryHideView() override { return mayHide; }
  void OnSave() { ++saves; }
  void OnUpdateSave(AFXCmdUI* ui) { ui->Enable(canSave); }

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    // Built on the first call and shared by all instances. The qualified call fetches the base
    // dialog's map to chain to; an unqualified one would come back into this override.
    static const AFXCommandTable<TestViewDlg> table = AFXCommandTable<TestViewDlg>(CDialog::GetCommandMap())
                                                          .On(kSave, &TestViewDlg::OnSave)
                                                          .OnUpdate(kSave, &TestViewDlg::OnUpdateSave);
    return &table;
  }
};

class TestView : public RZSimpleViewTemplate<TestViewDlg> {
 public:
  TestView() { SetViewOption(1); }

  // The copy gets the parent and subject but no window: InitView isn't called here. Its view
  // option comes from the constructor, not from the view being cloned.
  std::unique_ptr<RZView> Clone(CWnd* parent) override {
    auto copy = std::make_unique<TestView>();
    copy->SetParentWnd(parent);
    copy->SetSubject(GetSubject());
    return copy;
  }
};

class ParentWnd : public CWnd {
 public:
  std::vector<std::string> received;

 protected:
  // Records each message as "message:wParam:lParam" and answers 45, a value a test can recognise
  // when it comes back through the view.
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    received.push_back(std::to_string(message) + ":" + std::to_string(wParam) + ":" + std::to_string(lParam));
    return 45;
  }
};

class ViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The template's id must equal the one TestViewDlg passes to CDialog, and it is registered
    // here so that InitView can find it.
    AFXDialogTemplate t;
    t.id = kViewDialog;
    t.rect = CRect(0, 0, 100, 50);
    resources_.AddDialog(t);
    resources_.AddMenu({kViewDialog, {{"&Fichier", 0, MF_POPUP, {{"&Enregistrer\tCtrl+S", kSave, MF_STRING, {}}}}}});
    resources_.AddAccelerators({9118, {{FVIRTKEY | FCONTROL, 'S', kSave}}});
    parent_.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 800, 600), 0});
  }
  void TearDown() override {
    parent_.DestroyWindow();
    UiTest::TearDown();
  }

  ParentWnd parent_;
  // Views local to a test body are destroyed before the fixture's members, so their destructors
  // can still detach from this subject.
  AFXSubject subject_;
};

TEST_F(ViewTest, InitViewMakesTheWindowHiddenUnderTheParentAndObservesTheSubject) {
  TestView view;
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  TestViewDlg* window = view.GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParent(), &parent_);
  EXPECT_EQ(window->view, &view);
  EXPECT_FALSE(window->IsWindowVisible());
  EXPECT_EQ(view.GetParentWnd(), &parent_);
  EXPECT_EQ(view.GetSubject(), &subject_);
  EXPECT_TRUE(subject_.IsAttached(&view));
  // The dialog has two bases, so its AFXViewWindow part may lie at another address than the dialog
  // itself; the cast compares pointers of the same type.
  EXPECT_EQ(view.GetViewWindow(), static_cast<AFXViewWindow*>(window));
  EXPECT_EQ(view.GetViewOption(), 1u);
  view.DestroyViewWindow();
}

TEST_F(ViewTest, ShowHideResizeAndActivateActOnTheWindow) {
  TestView view;
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  CWnd* window = view.GetViewWnd();
  view.Show(CRect(10, 20, 410, 320));
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(window->GetWindowRect(), CRect(10, 20, 410, 320));
  view.Resize(CRect(0, 0, 200, 100));
  EXPECT_EQ(window->GetClientRect(), CRect(0, 0, 200, 100));
  view.Activate();
  EXPECT_EQ(CWnd::GetFocus(), window);
  view.Hide();
  EXPECT_FALSE(window->IsWindowVisible());
  view.DestroyViewWindow();
}

TEST_F(ViewTest, QueryHideAsksTheWindow) {
  TestView view;
  EXPECT_TRUE(view.QueryHide()) << "without a window nothing stops hiding";
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  EXPECT_TRUE(view.QueryHide());
  view.GetWindow()->mayHide = false;
  EXPECT_FALSE(view.QueryHide());
  view.DestroyViewWindow();
}

TEST_F(ViewTest, SendViewMessageSends0xB005ToTheParentAndReturnsItsAnswer) {
  TestView view;
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  EXPECT_EQ(view.SendViewMessage(), 45);
  // 45061 is 0xB005 in decimal, and both parameters are zero.
  EXPECT_EQ(parent_.received, std::vector<std::string>{"45061:0:0"});
  view.DestroyViewWindow();

  TestView orphan;
  // With no parent there is nobody to ask, so the answer is 0 rather than the parent's 45.
  EXPECT_EQ(orphan.SendViewMessage(), 0);
}

TEST_F(ViewTest, MenuAndAcceleratorsComeFromTheResourcesOnlyWhenTheirIdIsSet) {
  TestView view;
  EXPECT_EQ(view.LoadMenu(), nullptr);
  EXPECT_EQ(view.LoadAccelerators(), nullptr);
  // The setters return the id; the resource is looked up at the load, which is why an unknown id
  // shows up there as null.
  EXPECT_EQ(view.SetMenuId(kViewDialog), kViewDialog);
  EXPECT_EQ(view.SetAcceleratorId(9118), 9118);
  std::unique_ptr<CMenu> menu = view.LoadMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuString(kSave, MF_BYCOMMAND), "&Enregistrer\tCtrl+S");
  std::unique_ptr<AFXAccelTable> accelerators = view.LoadAccelerators();
  ASSERT_NE(accelerators, nullptr);
  EXPECT_EQ(accelerators->Translate('S', MK_CONTROL), kSave);
  view.SetMenuId(4242);
  EXPECT_EQ(view.LoadMenu(), nullptr) << "a missing resource loads nothing";
}

TEST_F(ViewTest, SettingTheSubjectMovesTheObservation) {
  AFXSubject other;
  {
    TestView view;
    view.SetSubject(&subject_);
    view.SetSubject(&other);
    EXPECT_FALSE(subject_.IsAttached(&view));
    EXPECT_TRUE(other.IsAttached(&view));
    view.SetSubject(nullptr);
    EXPECT_EQ(other.GetObserverCount(), 0u);
    view.SetSubject(&other);
  }
  EXPECT_EQ(other.GetObserverCount(), 0u) << "a view that goes stops observing";
}

TEST_F(ViewTest, CommandsAndTheirUpdatesGoThroughTheWindow) {
  TestView view;
  AFXCmdUI before(kSave);
  EXPECT_FALSE(view.OnCmdMsg(kSave, 0, &before)) << "no window: no target";
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  AFXCmdUI state(kSave);
  // With a state object the call asks whether the command is enabled, and without one it runs it.
  // The single save counted after both calls shows that the query didn't run the handler.
  EXPECT_TRUE(view.OnCmdMsg(kSave, 0, &state));
  EXPECT_EQ(state.GetEnabled(), false);
  EXPECT_TRUE(view.OnCmdMsg(kSave, 0, nullptr));
  EXPECT_EQ(view.GetWindow()->saves, 1);
  view.DestroyViewWindow();
}

TEST_F(ViewTest, ToolbarPopupIsRefreshedThroughTheWindowsUpdateHandlers) {
  TestView view;
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  CMenu popup;
  popup.AppendMenu(MF_STRING, kSave, "&Enregistrer");
  popup.AppendMenu(MF_STRING, 56022, "Fenêtre");
  view.GetWindow()->canSave = true;
  view.InitToolbarPopup(&popup, 0);
  EXPECT_EQ(popup.GetMenuState(kSave, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // The command map has no entry for 56022, so the refresh greys it, while the save command
  // follows canSave.
  EXPECT_NE(popup.GetMenuState(56022, MF_BYCOMMAND) & MF_GRAYED, 0u);
  view.DestroyViewWindow();
}

TEST_F(ViewTest, WithoutParentTheViewOwnsItsWindowAndDestroysItWhenItGoes) {
  {
    TestView view;
    ASSERT_TRUE(view.InitView(nullptr, &subject_));
    EXPECT_EQ(view.GetViewWnd()->GetParent(), nullptr);
    // The two top-level windows are the fixture's parent and the view's own. Leaving the scope
    // must take away the second without an explicit DestroyViewWindow.
    EXPECT_EQ(CWnd::GetTopLevelWindows().size(), 2u);
  }
  EXPECT_EQ(CWnd::GetTopLevelWindows().size(), 1u);
}

TEST_F(ViewTest, AWindowDestroyedByItsParentReadsAsNone) {
  TestView view;
  ASSERT_TRUE(view.InitView(&parent_, &subject_));
  // The view's window is the parent's sole child, hence index 0. It is destroyed behind the view's
  // back, and the view must then answer null instead of a stale pointer.
  parent_.GetChild(0)->DestroyWindow();
  EXPECT_EQ(view.GetViewWnd(), nullptr);
  EXPECT_EQ(view.GetWindow(), nullptr);
  view.Show(CRect(0, 0, 10, 10));  // nothing to show: nothing happens
}

TEST_F(ViewTest, TheLastKeptViewIsForgottenWhenItGoes) {
  auto view = std::make_unique<TestView>();
  view->KeepAsLastView();
  // The last view is held as a plain pointer that doesn't keep the view alive, so the view's
  // destructor has to clear it.
  EXPECT_EQ(RZSimpleView::GetLastView(), view.get());
  view.reset();
  EXPECT_EQ(RZSimpleView::GetLastView(), nullptr);
}

TEST_F(ViewTest, TheStoredValueIsKept) {
  TestView view;
  // The value has its 32nd bit set, so it would come back changed from a narrower type.
  view.SetViewData(0xDEADBEEF);
  EXPECT_EQ(view.GetViewData(), 0xDEADBEEFu);
}

}  // namespace
