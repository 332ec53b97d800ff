// The Meals window: showing a menu in the menu editor, asking it before closing, the news of
// saved menus, the state flags it shares with the editor and the colours of edit controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuView.h"
#include "menu/RZMenuViewOwner.h"
#include "plugin/RZMealsView.h"
#include "resources/MealsWindowResources.h"
#include "resources/MenuViewResources.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/table/PluginTableFixture.h"
#include "window/RZMealsDlg.h"
#include "window/RZMenuList.h"

namespace {

// These tests run the Meals window inside a real view and host frame, with one saved menu as the
// usual subject. Open builds the view and returns its window; a robot then types, answers message
// boxes and records those that appear, and the tests read the result from the menu, the editor's
// fields and the window's flags. News about documents is followed by a listener attached to the
// registry. The title constant serves as the menu's name and its title, and it is also what the
// expected questions and renamed titles are built from.
constexpr const char* kTitle = "Dîner du dimanche";

// What the document registry tells its followers.
class RegistryListener : public AFXObserver {
 public:
  // Attached for exactly as long as it lives, so a listener hears only what happens after its
  // declaration and within its scope. The tests place it just before the action they measure, to
  // keep earlier news out of the counts.
  RegistryListener() { RZWorldMap::Instance().Attach(this); }
  ~RegistryListener() override { RZWorldMap::Instance().Detach(this); }
  void Update(AFXChanged& notice) override {
    if (auto* changed = dynamic_cast<RZRTCObjectChanged*>(&notice)) {
      kinds.push_back(changed->kind);
      origins.push_back(changed->origin);
    }
  }
  // The two vectors grow together: the same index gives the kind and the origin of one notice.
  std::vector<RTCTag> kinds;
  std::vector<AFXObserver*> origins;
};

class MealsDlgTest : public PluginTableFixture {
 protected:
  // The menu is saved here so that each test starts with an unmodified document. The tests on
  // closing rely on this, since a question is expected only after a change.
  void SetUp() override {
    PluginTableFixture::SetUp();
    frame_ = std::make_unique<HostWindow>(CRect(0, 0, 1000, 700));
    menu_ = MakeMenu(kTitle, 6);
    menu_->SetTitle(kTitle);
    ASSERT_EQ(menu_->Save(), 1);
  }

  // Taken down from the inside out: the view's window, the view, then the frame around it, and the
  // menu is let go before the base fixture ends. There may be no view if a test stopped before
  // opening one.
  void TearDown() override {
    if (view_) view_->DestroyViewWindow();
    view_.reset();
    frame_.reset();
    menu_ = nullptr;
    PluginTableFixture::TearDown();
  }

  // Opens `subject` in a Meals view inside the frame, as the host does.
  RZMealsDlg* Open(AFXSubject* subject, RTCTag kind = kMenuTag) {
    // Assigning destroys the view of an earlier call, and the window pointer that call returned
    // goes with it.
    view_ = std::make_unique<RZMealsView>(kind);
    // A view that fails to start gives null, which is why callers assert on the result before
    // using it.
    if (!view_->InitView(frame_.get(), subject)) return nullptr;
    view_->Show(frame_->GetClientRect());
    return view_->GetWindow();
  }

  // Goes through screen coordinates, so controls with different parents can be compared within the
  // same window.
  static CRect RectIn(CWnd* window, CWnd* control) {
    CRect rect = control->GetWindowRect();
    window->ScreenToClient(&rect);
    return rect;
  }

  // Null when the control is missing or is not a rich edit; the tests use the result directly, so
  // the id must be one of the editor's text fields.
  static RZRichEdit* Field(RZMenuView* editor, unsigned id) {
    return dynamic_cast<RZRichEdit*>(editor->GetDlgItem(id));
  }

  // Builds the question from the stored title, so it fits only tests that leave the title alone.
  // The text must contain %s, otherwise the replacement throws.
  static std::string SaveQuestion() {
    std::string text = RZResources::Instance().LoadString(RZMenuView::kStrSaveChanges);
    text.replace(text.find("%s"), 2, kTitle);
    return text;
  }

  std::unique_ptr<HostWindow> frame_;
  std::unique_ptr<RZMealsView> view_;
  AFXPtrLock<RZMenu> menu_;
};

TEST_F(MealsDlgTest, AMenuShowsInTheMenuEditorOverTheLargeArea) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetView(), view_.get());
  EXPECT_EQ(window->GetTemplateId(), kMealsDialog);
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMenuShown);
  RZMenuView* editor = window->GetMenuView();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsWindowVisible());
  EXPECT_EQ(editor->GetMenu(), menu_.Get());
  EXPECT_EQ(Field(editor, kMenuViewTitle)->GetText(), kTitle);
  EXPECT_EQ(Field(editor, kMenuViewServings)->GetText(), "6");
  EXPECT_EQ(view_->GetSubject(), menu_.Get());
  // The call hands back the window set until then, so passing the same window reads the link
  // without changing it.
  EXPECT_EQ(editor->SetMealsWindow(window), window) << "the window is the editor's Meals window";
  EXPECT_EQ(view_->GetMenuId(), kMealsMenuBar);
  EXPECT_EQ(view_->GetAcceleratorId(), kMealsAccelerators);

  // The large area, and the editor over it, take what the window gains.
  CWnd* area = window->GetDlgItem(kMealsAreaFrame);
  const CRect before = RectIn(window, area);
  EXPECT_EQ(RectIn(window, editor), before);
  view_->Resize(CRect(0, 0, 1200, 560));
  EXPECT_EQ(window->GetClientRect(), CRect(0, 0, 1200, 560));
  const CRect after = RectIn(window, area);
  // The view grows from 1000 by 700 to 1200 by 560. The area takes the whole difference, 200 more
  // in width and 140 less in height, and its top left corner stays where it was.
  EXPECT_EQ(after, CRect(before.left, before.top, before.right + 200, before.bottom - 140));
  EXPECT_EQ(RectIn(window, editor), after);
}

TEST_F(MealsDlgTest, AWindowJustOpenedKeepsTheFocusInTheMenuListWhenItsViewIsActivated) {
  // As the program opens it: no subject, so the selected menu is shown.
  RZMealsDlg* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  // Opening has already put the focus in the list; activation comes afterwards and must leave it
  // there.
  view_->Activate();
  EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(window->GetMenuList()->GetListBox()))
      << "neither the dialog's first control nor the view's activation takes it away";
}

TEST_F(MealsDlgTest, WithoutAMenuTheEditorStaysHidden) {
  AFXPtrLock<RZRTCObject> plan = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1);
  RZMealsDlg* window = Open(plan, kMealplanTag);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kNothing);
  EXPECT_FALSE(window->GetMenuView()->IsWindowVisible());
  EXPECT_EQ(window->GetMenuView()->GetMenu(), nullptr);
  // This robot has no script. It serves to record message boxes, so an empty record proves that
  // none appeared.
  AFXRobot robot;
  EXPECT_TRUE(view_->QueryHide()) << "nothing to ask";
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
}

// What follows from each answer: whether the view may be hidden, and whether the menu has been
// written by then.
struct CloseCase {
  int button;
  bool mayClose;
  bool savedAfter;
};

// Lets the test framework print the button's name in a failure instead of the raw bytes of the
// struct.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << ButtonName(c.button); }

class MealsDlgCloseTest : public MealsDlgTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(MealsDlgCloseTest, ClosingAsksTheMenuEditorToValidateItsMenu) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  AFXRobot robot;
  // The value typed is of no importance; it only has to leave the menu modified, which the next
  // check makes sure of.
  robot.Type(Field(window->GetMenuView(), kMenuViewServings), "0");
  ASSERT_TRUE(menu_->IsModified());
  robot.ExpectMessageBoxText(SaveQuestion(), GetParam().button);
  EXPECT_EQ(view_->QueryHide(), GetParam().mayClose);
  robot.Verify();
  // No and Cancel both leave the menu modified: No lets the window go without writing the change
  // or taking it back, and Cancel keeps the window.
  EXPECT_EQ(menu_->IsModified(), !GetParam().savedAfter);
  EXPECT_EQ(window->GetStateFlags() & RZMenuViewOwner::kValidating, 0u)
      << "the editor's query-close flag does not outlive the question";
}

INSTANTIATE_TEST_SUITE_P(Answers, MealsDlgCloseTest,
                         testing::Values(CloseCase{IDYES, true, true}, CloseCase{IDNO, true, false},
                                         CloseCase{IDCANCEL, false, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return ButtonName(info.param.button); });

TEST_F(MealsDlgTest, AnUnchangedMenuClosesWithoutAQuestion) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  AFXRobot robot;
  EXPECT_EQ(window->QueryClose(), 1);
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
}

// The editor's news of a saved or renamed menu, and the window's own operation, each become
// one notice of the registry that the set of menus changed.
TEST_F(MealsDlgTest, EachNewsOfTheMenusIsOneNoticeFromTheRegistry) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  struct Case {
    const char* what;
    std::function<void()> tell;
  };
  const Case cases[] = {
      {"saved", [window] { window->MenuSaved(kTitle); }},
      {"menus changed", [window] { window->NotifyMenusChanged(kTitle); }},
  };
  for (const Case& c : cases) {
    // A new listener for each case, so the news of one case is not counted in the next.
    RegistryListener listener;
    c.tell();
    EXPECT_EQ(listener.kinds, std::vector<RTCTag>{kMenuTag}) << c.what;
    // The notice names the registry as its origin, not the window or the editor that brought the
    // news, so followers have a single source to deal with.
    EXPECT_EQ(listener.origins, std::vector<AFXObserver*>{&RZWorldMap::Instance()}) << c.what;
  }
}

// Typing "Grand " before the title, then saving: the store renames the document (and says
// so), the editor tells the window of the rename (its row follows) and then of the save;
// while the window closes, the save itself is not announced.
struct SaveCase {
  const char* what;
  bool closing;
  std::size_t notices;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.what; }

class MealsDlgSaveTest : public MealsDlgTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(MealsDlgSaveTest, SavingARenamedMenuAnnouncesThatMenusChanged) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  RZMenuView* editor = window->GetMenuView();
  AFXRobot robot;
  // The focus and the Home key put the caret before the first letter, so the typed text goes in
  // front of the old title.
  Field(editor, kMenuViewTitle)->SetFocus();
  robot.Key(VK_HOME);
  robot.Type("Grand ");
  RegistryListener listener;
  if (GetParam().closing) {
    // The question already carries the title as typed, although the document still has its old
    // name in the store at this point.
    robot.ExpectMessageBoxText("Voulez-vous enregistrer les modifications de « Grand Dîner du dimanche » ?", IDYES);
    EXPECT_TRUE(view_->QueryHide());
  } else {
    EXPECT_EQ(editor->Save(), 1);
  }
  EXPECT_EQ(menu_->GetName(), "Grand Dîner du dimanche");
  EXPECT_FALSE(menu_->IsModified());
  // The round brackets build a vector of that many equal tags: two for a plain save, from the
  // rename and the save, and one while closing, from the rename alone.
  EXPECT_EQ(listener.kinds, std::vector<RTCTag>(GetParam().notices, kMenuTag)) << GetParam().what;
  std::string selected;
  EXPECT_TRUE(window->GetMenuList()->GetSelectedName(selected));
  EXPECT_EQ(selected, "Grand Dîner du dimanche") << "the row follows the rename";
}

INSTANTIATE_TEST_SUITE_P(Moments, MealsDlgSaveTest,
                         testing::Values(SaveCase{"saved from the editor", false, 2},
                                         SaveCase{"saved while the window closes", true, 1}),
    [](const testing::TestParamInfo<SaveCase>& info) { return CaseName(info.param.what); });

TEST_F(MealsDlgTest, TheEditorsStateFlagsAreTheWindowsFlags) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  RZMenuView* editor = window->GetMenuView();
  editor->SetStateFlags(0x40000001u);
  EXPECT_EQ(window->GetStateFlags(), 0x40000001u);
  window->SetStateFlags(window->GetStateFlags() | RZMealsDlg::kCalendarWeeks);
  // Bit 0x1 came from the editor and 0x80 comes with the window's calendar flag. Clearing
  // 0x40000000 through the editor leaves both, so 0x81 remains, which shows that the two work on
  // one set of flags.
  editor->ClearStateFlags(0x40000000u);
  EXPECT_EQ(window->GetStateFlags(), 0x81u);
}

TEST_F(MealsDlgTest, TheWindowKeepsAnUndoHistoryOfItsOwn) {
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetUndoList(), nullptr);
  ASSERT_NE(window->GetRedoList(), nullptr);
  // With a shared history, an undo in this window could take back an edit made in the surrounding
  // one.
  EXPECT_NE(window->GetUndoList(), frame_->GetUndoList()) << "not the history of the window around it";
}

TEST_F(MealsDlgTest, EditControlsArePaintedOnThePreferencesBackground) {
  RZPreferences::Instance().SetColor(kPrefBackgroundColor, 0x00E0F0D0);
  RZMealsDlg* window = Open(menu_);
  ASSERT_NE(window, nullptr);
  CDC dc(CRect(0, 0, 10, 10));
  AFXCtlColorRequest request;
  request.dc = &dc;
  // The kind of request decides the background: the control passed is a label, yet the brush is
  // the one for edit controls.
  request.kind = CTLCOLOR_EDIT;
  request.control = window->GetDlgItem(kMealsTitleLabel);
  window->SendMessage(AFXMessage::CtlColor(&request));
  ASSERT_NE(request.brush, nullptr);
  // The preference's three colour bytes are kept and the high byte becomes 2, which in Windows
  // marks a palette-relative colour: 0x00E0F0D0 gives 0x02E0F0D0.
  EXPECT_EQ(request.brush->GetColor(), 0x02E0F0D0u);
  RZPreferences::Instance().SetColor(kPrefBackgroundColor, 0x00102030);
  // The request still holds the brush of the first call, so the new colour can only appear if the
  // window fills it in again.
  window->SendMessage(AFXMessage::CtlColor(&request));
  EXPECT_EQ(request.brush->GetColor(), 0x02102030u) << "read again at each request";
}

}  // namespace
