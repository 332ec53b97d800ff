// Leaving a menu in the menu editor: the save questions, saving and applying the fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "menu/RZMenuViewOwner.h"
#include "resources/MenuViewResources.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/table/PluginTableFixture.h"

namespace {

// The Meals window's side of the editor.
class OwnerRecorder : public RZMenuViewOwner {
 public:
  // The view keeps its state flags with the owner, not in itself: Validate sets kValidating
  // through this pair, and ClearStateFlags on the view brings `flags` back to 0.
  unsigned GetStateFlags() const override { return flags; }
  void SetStateFlags(unsigned value) override { flags = value; }
  void MenuSaved(const std::string& title) override { saved.push_back(title); }
  // Both names go into one string, new title first, so a single comparison also catches swapped
  // arguments.
  void MenuRenamed(const std::string& newTitle, const std::string& oldName) override {
    renamed.push_back(newTitle + "<-" + oldName);
  }
  unsigned flags = 0;
  std::vector<std::string> saved;
  std::vector<std::string> renamed;
};

// One editor on one stored menu whose title equals its name, so a test starts with nothing to
// save. Tests change the menu either directly or by typing in a field, then call Save, Validate,
// CanSwitch or Close and read the menu, the owner's records and the message boxes.
class MenuViewLeavingTest : public PluginTableFixture {
 protected:
  void SetUp() override {
    PluginTableFixture::SetUp();
    host_ = std::make_unique<HostWindow>(CRect(0, 0, 700, 700));
    view_ = host_->CreateChild(std::make_unique<RZMenuView>(host_.get()),
                               AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 600), 501});
    ASSERT_NE(view_, nullptr);
    EXPECT_EQ(view_->SetMealsWindow(&owner_), nullptr);
    menu_ = MakeMenu("Menu du dimanche", 4);
    menu_->SetTitle("Menu du dimanche");
    // The menu has to be stored before the view gets it: for a menu that was never stored, Close
    // asks the kStrCannotSave question instead of the save question.
    ASSERT_EQ(menu_->Save(), 1);
    view_->SetMenu(menu_);
  }

  void TearDown() override {
    // view_ is a plain pointer into the window tree that host_ owns, so it is dropped first. The
    // host then goes while the menu is still held, and the base fixture is taken down last.
    view_ = nullptr;
    host_.reset();
    menu_ = nullptr;
    PluginTableFixture::TearDown();
  }

  // Gives null for an id that is no rich edit; callers use the result unchecked.
  RZRichEdit* Field(unsigned id) const { return dynamic_cast<RZRichEdit*>(view_->GetDlgItem(id)); }

  // The text of a save question about the menu.
  static std::string Question(unsigned stringId, const std::string& title = "Menu du dimanche") {
    std::string text = RZResources::Instance().LoadString(stringId);
    // Replaces the first "%s" only. A string without one would make replace throw
    // std::out_of_range, as find then returns npos.
    text.replace(text.find("%s"), 2, title);
    return text;
  }

  void SetTexts(const std::vector<std::string>& texts) {
    // Index -1 appends, so Texts() gives the lines back in the order passed here. The items go
    // straight into the menu and count as a change to save.
    for (const std::string& text : texts) menu_->AddItem(-1)->SetText(text);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < menu_->GetItemCount(); ++i) texts.push_back(menu_->GetItem(i)->GetText());
    return texts;
  }

  // Declared before the host so that it is destroyed after it: the view is handed this object's
  // address.
  OwnerRecorder owner_;
  std::unique_ptr<HostWindow> host_;
  RZMenuView* view_ = nullptr;
  AFXPtrLock<RZMenu> menu_;
};

struct TrailingCase {
  std::vector<std::string> before;
  std::vector<std::string> after;
};

// CaseName turns this text into the test's name, for example from "6 lines keep 3". Names must
// differ within a suite, so two cases may not share both counts.
void PrintTo(const TrailingCase& c, std::ostream* out) {
  *out << c.before.size() << " lines keep " << c.after.size();
}

class MenuViewTrailingTest : public MenuViewLeavingTest, public testing::WithParamInterface<TrailingCase> {};

// Only empty items after the last filled one go: the gap between "Soupe" and "Tarte" stays, three
// empty ones behind "Tarte" do not. When all four are empty, one is still kept.
TEST_P(MenuViewTrailingTest, SavingDropsTrailingEmptyItemsButKeepsTheFirst) {
  SetTexts(GetParam().before);
  RZMenuTable* table = view_->GetTable();
  // The items were added behind the table's back, so its rows are filled from the menu before the
  // save.
  table->FillRows();
  ASSERT_TRUE(view_->IsModified());
  EXPECT_EQ(view_->Save(), 1);
  EXPECT_EQ(Texts(), GetParam().after);
  EXPECT_FALSE(view_->IsModified());
  // Items start at row 1, so `kept` is also the row of the last item. With one empty item left,
  // row 1 does not count as an empty row although its text is empty; row 2, which has no item,
  // does.
  const unsigned kept = static_cast<unsigned>(GetParam().after.size());
  EXPECT_FALSE(table->GetRow(kept).IsEmptyRow());
  EXPECT_TRUE(table->GetRow(kept + 1).IsEmptyRow()) << "the table shows no row for a dropped item";
}

INSTANTIATE_TEST_SUITE_P(Items, MenuViewTrailingTest,
                         testing::Values(TrailingCase{{"Soupe", "", "Tarte", "", "", ""}, {"Soupe", "", "Tarte"}},
                                         TrailingCase{{"", "", "", ""}, {""}},
                                         TrailingCase{{"Soupe", "Tarte"}, {"Soupe", "Tarte"}}),
    [](const testing::TestParamInfo<TrailingCase>& info) { return CaseName(testing::PrintToString(info.param)); });

TEST_F(MenuViewLeavingTest, EmptyTitleTakesTheStoredNameBack) {
  AFXRobot robot;
  // A single character, so that one Delete key empties the field. The key goes through the
  // control, and the assertion below makes sure the menu's title followed before the save.
  Field(kMenuViewTitle)->SetText("x");
  Field(kMenuViewTitle)->SetFocus();
  robot.Key(VK_DELETE);
  ASSERT_EQ(menu_->GetTitle(), "");
  view_->Save();
  EXPECT_EQ(menu_->GetTitle(), "Menu du dimanche");
  EXPECT_EQ(Field(kMenuViewTitle)->GetText(), "Menu du dimanche");
  // The title falls back to the name the menu already has, so this is a save without a rename.
  EXPECT_TRUE(owner_.renamed.empty());
  EXPECT_EQ(owner_.saved, std::vector<std::string>{"Menu du dimanche"});
}

TEST_F(MenuViewLeavingTest, ATitleThatIsAnotherMenusNameIsRefusedAndTheMenuStays) {
  AFXPtrLock<RZMenu> other = MakeMenu("Pris", 4);
  AFXRobot robot;
  // Emptied first, because typing adds to the text that is there and the title has to be exactly
  // "Pris".
  Field(kMenuViewTitle)->SetText("");
  robot.Type(Field(kMenuViewTitle), "Pris");
  robot.ExpectMessageBoxText("Le nom « Pris » est déjà pris.", IDOK);
  EXPECT_EQ(view_->Save(), 0);
  robot.Verify();
  EXPECT_EQ(menu_->GetName(), "Menu du dimanche");
  EXPECT_TRUE(owner_.renamed.empty());
  EXPECT_TRUE(owner_.saved.empty());
  EXPECT_TRUE(view_->IsModified()) << "nothing was committed under the old name";
  // The question shows the title as typed, not the stored name. Yes starts another save, which
  // meets the taken name again, so two boxes are expected in this order and CanSwitch answers 0.
  robot.ExpectMessageBoxText(Question(RZMenuView::kStrSaveChanges, "Pris"), IDYES);
  robot.ExpectMessageBoxText("Le nom « Pris » est déjà pris.", IDOK);
  EXPECT_EQ(view_->CanSwitch(nullptr), 0) << "the person stays to choose another title";
}

TEST_F(MenuViewLeavingTest, NewTitleRenamesTheStoredMenuAndTellsTheMealsWindow) {
  AFXRobot robot;
  // The typed text lands in front of the existing title, which gives "Brunch Menu du dimanche";
  // saving carries that title over to the menu's name.
  robot.Type(Field(kMenuViewTitle), "Brunch ");
  view_->Save();
  EXPECT_EQ(menu_->GetName(), "Brunch Menu du dimanche");
  EXPECT_EQ(owner_.renamed, std::vector<std::string>{"Brunch Menu du dimanche<-Menu du dimanche"});
  EXPECT_FALSE(view_->IsModified());
}

// No answers 1 like Yes but leaves the menu modified: Validate does not revert, whereas CanSwitch
// does.
struct AnswerCase {
  int button;
  int validateAnswer;
  bool savedAfter;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << ButtonName(c.button); }

class MenuViewValidateTest : public MenuViewLeavingTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(MenuViewValidateTest, ValidateAsksAndAnswers) {
  SetTexts({"Soupe"});
  AFXRobot robot;
  robot.ExpectMessageBoxText(Question(RZMenuView::kStrSaveChanges), GetParam().button);
  EXPECT_EQ(view_->Validate(), GetParam().validateAnswer);
  robot.Verify();
  // The flag is set whatever the button, Cancel included, and stays until the caller clears it.
  EXPECT_NE(owner_.flags & RZMenuViewOwner::kValidating, 0u);
  EXPECT_EQ(view_->IsModified(), !GetParam().savedAfter);
  EXPECT_TRUE(owner_.saved.empty()) << "validation keeps the menu list as it is";
  view_->ClearStateFlags(RZMenuViewOwner::kValidating);
  EXPECT_EQ(owner_.flags, 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuViewValidateTest,
                         testing::Values(AnswerCase{IDYES, 1, true}, AnswerCase{IDNO, 1, false},
                                         AnswerCase{IDCANCEL, 0, false}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return CaseName(testing::PrintToString(info.param)); });

TEST_F(MenuViewLeavingTest, UnchangedMenuLeavesWithoutAQuestion) {
  AFXRobot robot;
  EXPECT_EQ(view_->Validate(), 1);
  EXPECT_EQ(view_->CanSwitch(nullptr), 1);
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
}

// Cancel answers 0 and keeps the changes; No answers 1 and takes them back. The second question
// can only come because the first answer left the menu modified.
TEST_F(MenuViewLeavingTest, CanSwitchRevertsOnNoAndStaysOnCancel) {
  SetTexts({"Soupe"});
  AFXRobot robot;
  robot.ExpectMessageBoxText(Question(RZMenuView::kStrSaveChanges), IDCANCEL);
  EXPECT_EQ(view_->CanSwitch(nullptr), 0);
  EXPECT_TRUE(view_->IsModified());
  robot.ExpectMessageBoxText(Question(RZMenuView::kStrSaveChanges), IDNO);
  EXPECT_EQ(view_->CanSwitch(nullptr), 1);
  EXPECT_FALSE(view_->IsModified());
  EXPECT_EQ(view_->CanSwitch(menu_), 1) << "the current menu";
}

TEST_F(MenuViewLeavingTest, SwitchSavesWithoutAQuestionWhenConfirmationIsOff) {
  RZPreferences::Instance().SetInteger(kPrefSaveConfirmationOff, 1);
  SetTexts({"Soupe"});
  AFXRobot robot;
  // CanSwitch does the save itself here; with the preference off, the same change would bring up
  // the question.
  EXPECT_EQ(view_->CanSwitch(nullptr), 1);
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
  EXPECT_FALSE(view_->IsModified());
}

TEST_F(MenuViewLeavingTest, SaveQuestionNamesTheMenuWithYesNoCancel) {
  SetTexts({"Soupe"});
  AFXRobot robot;
  robot.ExpectMessageBoxText(Question(RZMenuView::kStrSaveChanges), IDCANCEL);
  EXPECT_EQ(view_->Close(false), 0);
  ASSERT_NE(robot.GetLastMessageBox(), nullptr);
  EXPECT_EQ(robot.GetLastMessageBox()->text, "Voulez-vous enregistrer les modifications de « Menu du dimanche » ?");
  // The extra parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ(robot.GetLastMessageBox()->buttons, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  EXPECT_EQ(robot.GetLastMessageBox()->icon, MB_ICONQUESTION);
  EXPECT_TRUE(view_->IsWindowVisible()) << "cancel keeps the editor on its menu";
}

// `forced` is passed to Close and makes no difference here: both ways ask, and Cancel keeps the
// editor open.
struct CannotSaveCase {
  bool forced;
  int button;
  int answer;
  bool discarded;
};

// Each button occurs once forced and once not, so the prefix is needed to keep the test names
// apart.
void PrintTo(const CannotSaveCase& c, std::ostream* out) {
  *out << (c.forced ? "forced " : "asked ") << ButtonName(c.button);
}

class MenuViewCannotSaveTest : public MenuViewLeavingTest, public testing::WithParamInterface<CannotSaveCase> {};

// A menu that was never stored cannot be saved: the editor offers to discard its changes.
TEST_P(MenuViewCannotSaveTest, OkDiscardsAndCancelStays) {
  AFXPtrLock<RZMenu> unsaved = MakeMenu("Menu du lundi", 4);
  ASSERT_NE(unsaved->GetStatus(), 0);
  // The question names the title, so this one lets Question() be used with its default although
  // the menu was made under another name.
  unsaved->SetTitle("Menu du dimanche");
  view_->SetMenu(unsaved);
  // Added once the view has the menu, so it is the change to discard: OK brings the count back to
  // 0, Cancel leaves 1.
  unsaved->AddItem(-1)->SetText("Soupe");
  ASSERT_TRUE(view_->IsModified());
  AFXRobot robot;
  robot.ExpectMessageBoxText(Question(RZMenuView::kStrCannotSave), GetParam().button);
  EXPECT_EQ(view_->Close(GetParam().forced), GetParam().answer);
  robot.Verify();
  ASSERT_NE(robot.GetLastMessageBox(), nullptr);
  EXPECT_EQ(robot.GetLastMessageBox()->buttons, (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(robot.GetLastMessageBox()->icon, MB_ICONWARNING);
  EXPECT_EQ(unsaved->GetItemCount(), GetParam().discarded ? 0 : 1);
  EXPECT_EQ(view_->IsWindowVisible(), !GetParam().discarded);
  // Takes the unsaved menu off the view while the local lock still holds it.
  view_->SetMenu(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, MenuViewCannotSaveTest,
                         testing::Values(CannotSaveCase{false, IDOK, 1, true}, CannotSaveCase{false, IDCANCEL, 0, false},
                                         CannotSaveCase{true, IDOK, 1, true}, CannotSaveCase{true, IDCANCEL, 0, false}),
    [](const testing::TestParamInfo<CannotSaveCase>& info) { return CaseName(testing::PrintToString(info.param)); });

// On a stored menu a forced close saves without asking, where Close(false) would ask. Once the
// editor is hidden, Validate answers 0 but Close(false) still answers 1.
TEST_F(MenuViewLeavingTest, ForcedCloseSavesAndHides) {
  SetTexts({"Soupe"});
  AFXRobot robot;
  EXPECT_EQ(view_->Close(true), 1);
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
  EXPECT_FALSE(view_->IsModified());
  EXPECT_FALSE(view_->IsWindowVisible());
  EXPECT_EQ(view_->Validate(), 0) << "hidden";
  EXPECT_EQ(view_->Close(false), 1);
}

}  // namespace
