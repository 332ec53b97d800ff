// Undo and redo in the menu editor as a person uses them: line commands followed by edits
// of the header, the picture and the quantities, and typing new lines. Each step takes
// back what it changed and nothing else; replaying never asks anything; after every undo
// and redo both editors show what the menu holds.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"
#include "resources/ServingsDialogIds.h"
#include "table/RZListTableBase.h"
#include "tests/menu/MenuViewFixture.h"

namespace {

// Runs undo and redo in the first editor of a menu that has a text line, an ingredient, an
// embedded recipe and a picture. A test makes its steps with the robot, sends the undo and redo
// commands to the first table, and compares the menu, and often both editors, with the state
// expected. Many tests begin by inserting a line at row 1, which puts one step in the history and
// shifts the other lines down by one. Header and picture edits are not steps there, but line
// commands, committed typing and the quantity dialogs are.
constexpr unsigned kText = RZMenuTable::kTextCol;

class MenuViewUndoTest : public MenuViewTest {
 protected:
  // The recipe is made before its line because the line needs its persistent reference. Picture
  // and lines are set directly in the menu, so the view's media and both tables are refreshed by
  // hand at the end, and the history starts empty.
  void SetUp() override {
    MenuViewTest::SetUp();
    tarte_ = MakeRecipe("Tarte Tatin");
    AddLine('T', "Soupe");
    AddLine('I', "Farine")->SetAmount(200);
    AFXPtrLock<RZMenuItem> tarte = AddLine('R', "Tarte Tatin");
    tarte->SetEmbeddedRecipe(tarte_->GetPersistentReference());
    const std::vector<std::uint8_t>* png = RZResources::Instance().FindPicture("IMGE", 10600);
    // A failed assertion here leaves SetUp, and GoogleTest then does not run the test body.
    ASSERT_NE(png, nullptr);
    menu_->SetImage(*png);
    first_->RefreshMedia();
    first_->GetTable()->FillRows();
    second_->GetTable()->FillRows();
  }

  // The index -1 appends. The item is returned so that the caller can add what its kind needs,
  // such as an amount or a recipe.
  AFXPtrLock<RZMenuItem> AddLine(char kind, const std::string& text) {
    AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
    item->SetType(kind);
    item->SetText(text);
    return item;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < menu_->GetItemCount(); ++i) texts.push_back(menu_->GetItem(i)->GetText());
    return texts;
  }
  // Edit > Annuler and Edit > Rétablir, as they reach the first editor's table.
  void Undo() { first_->GetTable()->OnCmdMsg(kCmdEditUndo, 0, nullptr); }
  void Redo() { first_->GetTable()->OnCmdMsg(kCmdEditRedo, 0, nullptr); }

  // Inserts an empty line before line 1 through the row menu (opened on the kind cell: the
  // editor may lie over the text cell).
  void InsertLineAtRow1(AFXRobot& robot) {
    // The choice is queued first, because the popup opens and closes within the right click.
    robot.ChoosePopupItem(RZListTableBase::kCmdInsertLine);
    robot.RightClick(first_->GetTable(), MenuViewTest::At(first_, 1, RZMenuTable::kKindCol));
    // The three lines from SetUp and the new one, which is empty and now holds index 0.
    ASSERT_EQ(menu_->GetItemCount(), 4);
    ASSERT_EQ(menu_->GetItem(0)->GetText(), "");
  }

  // Both editors show the menu's header as the menu holds it.
  void ExpectEditorsShowTheHeader() {
    for (RZMenuView* view : {first_, second_}) {
      EXPECT_EQ(Field(view, kMenuViewTitle)->GetText(), menu_->GetTitle());
      EXPECT_EQ(Field(view, kMenuViewNotes)->GetText(), menu_->GetNotes());
      EXPECT_EQ(CourseBox(view)->GetCurSel(), menu_->GetCourse());
    }
  }

  // Held for the whole test, so that the recipe exists as long as a line refers to it.
  AFXPtrLock<RZRecipe> tarte_;
};

// --- A line command, then an edit that is no line command ---

struct LaterEditCase {
  // Used as the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // The edit, made with the first editor after a line was inserted before line 1.
  std::function<void(AFXRobot& robot, RZMenuView* view)> edit;
  // What the edit left, which the undo of the insertion must keep.
  std::function<void(RZMenu& menu)> expectKept;
};

std::ostream& operator<<(std::ostream& out, const LaterEditCase& c) { return out << c.name; }

class MenuViewLaterEditTest : public MenuViewUndoTest, public testing::WithParamInterface<LaterEditCase> {};

// The later edit is no step of the history, so the first undo reaches past it to the insertion. An
// undo that put back a copy of the whole menu from before the insertion would lose the edit, and a
// redo of that sort would do the same.
TEST_P(MenuViewLaterEditTest, UndoingTheLineCommandKeepsTheLaterEdit) {
  AFXRobot robot;
  InsertLineAtRow1(robot);
  GetParam().edit(robot, first_);
  Undo();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Soupe", "Farine", "Tarte Tatin"}));
  GetParam().expectKept(*menu_);
  ExpectEditorsShowTheHeader();
  Redo();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "Soupe", "Farine", "Tarte Tatin"}));
  GetParam().expectKept(*menu_);
  ExpectEditorsShowTheHeader();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, MenuViewLaterEditTest,
    testing::Values(LaterEditCase{"title",
                                  [](AFXRobot& robot, RZMenuView* view) {
                                    // Typed before the existing title, which gives "Grand Menu de
                                    // la semaine".
                                    robot.Type(MenuViewTest::Field(view, kMenuViewTitle), "Grand ");
                                  },
                                  [](RZMenu& menu) { EXPECT_EQ(menu.GetTitle(), "Grand Menu de la semaine"); }},
                    LaterEditCase{"notes",
                                  [](AFXRobot& robot, RZMenuView* view) {
                                    robot.Type(MenuViewTest::Field(view, kMenuViewNotes), "Et sans sel. ");
                                  },
                                  [](RZMenu& menu) { EXPECT_EQ(menu.GetNotes(), "Et sans sel. Sans gluten"); }},
                    LaterEditCase{"course",
                                  [](AFXRobot& robot, RZMenuView* view) {
                                    MenuViewTest::CourseBox(view)->SetFocus();
                                    // One step down from the fixture's course 4 gives the 5
                                    // expected below.
                                    robot.Key(VK_DOWN);
                                  },
                                  [](RZMenu& menu) { EXPECT_EQ(menu.GetCourse(), 5); }},
                    LaterEditCase{"picture",
                                  [](AFXRobot& robot, RZMenuView* view) {
                                    robot.ChoosePopupItem(kCmdCutPicture);
                                    robot.RightClick(view->GetDlgItem(kMenuViewPicture));
                                  },
                                  [](RZMenu& menu) {
                                    RZBytes image;
                                    // GetImage returns 0 when the menu has no picture; the buffer
                                    // only serves the call.
                                    EXPECT_EQ(menu.GetImage(image), 0) << "the cut picture stays cut";
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The open cell editor belongs to a line and not to a row. Farine is on row 3 after the insertion,
// on row 2 after the undo and on row 3 again after the redo.
TEST_F(MenuViewUndoTest, AnEditorLeftOpenFollowsItsLineThroughUndoAndRedo) {
  AFXRobot robot;
  InsertLineAtRow1(robot);
  RZMenuTable* table = first_->GetTable();
  robot.Click(table, MenuViewTest::At(first_, 3, kText));
  ASSERT_EQ(table->GetCellEditor()->GetText(), "Farine");
  Undo();
  EXPECT_EQ(table->GetEditorCell(), AFXCell(2, kText)) << "the line moved up a row with the undo";
  Redo();
  EXPECT_EQ(table->GetEditorCell(), AFXCell(3, kText));
  // Typing goes on in the same open editor, which shows that it still writes to Farine and not to
  // the line that held its row in between.
  robot.Key(VK_END);
  robot.Type(" de blé");
  robot.Key(VK_RETURN);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "Soupe", "Farine de blé", "Tarte Tatin"}));
}

// Saving comes after the undo, so a title kept only in the field, or put back by the undo, would
// show up as a difference in the menu or in the field.
TEST_F(MenuViewUndoTest, SaveAfterUndoingALineCommandKeepsTheTypedTitle) {
  AFXRobot robot;
  InsertLineAtRow1(robot);
  robot.Type(Field(first_, kMenuViewTitle), "Grand ");
  Undo();
  ASSERT_EQ(first_->Save(), 1);
  EXPECT_EQ(menu_->GetTitle(), "Grand Menu de la semaine");
  EXPECT_EQ(Field(first_, kMenuViewTitle)->GetText(), "Grand Menu de la semaine");
}

// --- The quantity and servings dialogs are steps of their own ---

struct DialogStepCase {
  const char* name;
  // Counted with the inserted line: Farine is on row 3 and the recipe line on row 4.
  unsigned row;
  std::function<void(AFXRobot& robot)> answer;
  // Turns the number that the dialog changes into text, so that one test can compare amounts and
  // portions alike.
  std::function<std::string(RZMenuItem& line)> value;
};

std::ostream& operator<<(std::ostream& out, const DialogStepCase& c) { return out << c.name; }

class MenuViewDialogStepTest : public MenuViewUndoTest, public testing::WithParamInterface<DialogStepCase> {};

TEST_P(MenuViewDialogStepTest, TheQuantityButtonsDialogIsOneUndoStep) {
  const DialogStepCase& c = GetParam();
  AFXRobot robot;
  InsertLineAtRow1(robot);
  AFXPtrLock<RZMenuItem> line = menu_->GetItem(static_cast<int>(c.row) - 1);
  const std::string before = c.value(*line);
  // The button works on the line under the cell editor, so the row is entered before the button is
  // pressed.
  robot.Click(first_->GetTable(), MenuViewTest::At(first_, c.row, kText));
  // The dialog opens inside the click on the button, so its answer has to be waiting by then.
  c.answer(robot);
  robot.Click(first_->GetDlgItem(kMenuViewQuantityButton));
  robot.Verify();
  const std::string after = c.value(*line);
  // Without a real change, the check after the undo would pass even if nothing had been taken
  // back.
  ASSERT_NE(after, before);
  Undo();
  EXPECT_EQ(c.value(*line), before) << "the dialog's change is taken back first";
  EXPECT_EQ(menu_->GetItemCount(), 4) << "the inserted line stays until its own undo";
  Undo();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Soupe", "Farine", "Tarte Tatin"}));
  Redo();
  Redo();
  // The item is fetched again by its index, because the insertion was undone and redone and the
  // check should not depend on the object held from before.
  EXPECT_EQ(c.value(*menu_->GetItem(static_cast<int>(c.row) - 1)), after);
}

// The ingredient starts with an amount of 200 and is given 500. For the recipe only the divisor
// before and after is compared.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, MenuViewDialogStepTest,
    testing::Values(DialogStepCase{"ingredient_quantity", 3,
                                   [](AFXRobot& robot) {
                                     robot.ExpectDialog(kIngrQuantityDialog).SetText(kIngrAmount, "500").Press(IDOK);
                                   },
                                   [](RZMenuItem& line) { return std::to_string(line.GetAmount()); }},
                    DialogStepCase{
                        "recipe_portions", 4,
                        [](AFXRobot& robot) {
                          robot.ExpectDialog(kCustomServingsDialog).SetText(kCustomPortionsField, "6").Press(IDOK);
                        },
                        [](RZMenuItem& line) { return std::to_string(line.GetPortionDivisor()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Typing new lines ---

class MenuViewTypingUndoTest : public MenuViewUndoTest {
 protected:
  void SetUp() override {
    MenuViewUndoTest::SetUp();
    // The kind given to a line typed without one comes from this preference. With 'I' the commit
    // also asks for a quantity, which the tests below rely on.
    RZPreferences::Instance().SetInteger(kPrefDefaultItemType, 'I');
  }

  // Types an ingredient on row 4 (after the three lines) and answers its quantity.
  void TypeAnIngredientOnRow4(AFXRobot& robot) {
    // Row 4 is the first empty row, so the new item gets index 3.
    robot.Click(first_->GetTable(), MenuViewTest::At(first_, 4, kText));
    robot.Type("Sel");
    // Queued before Return, since committing the text is what opens the quantity dialog.
    robot.ExpectDialog(kIngrQuantityDialog).SetText(kIngrAmount, "2").Press(IDOK);
    robot.Key(VK_RETURN);
    robot.Verify();
    ASSERT_EQ(menu_->GetItem(3)->GetText(), "Sel");
    ASSERT_EQ(menu_->GetItem(3)->GetType(), 'I');
    ASSERT_FLOAT_EQ(menu_->GetItem(3)->GetAmount(), 2.0f);
  }
};

// Text, kind and amount come from one commit and go with one undo. The line itself stays, empty
// and with kind 0, so index 3 can still be read.
TEST_F(MenuViewTypingUndoTest, UndoingTypedIngredientGivesTheLineBackWithoutKindOrQuantity) {
  AFXRobot robot;
  TypeAnIngredientOnRow4(robot);
  Undo();
  const AFXPtrLock<RZMenuItem> line = menu_->GetItem(3);
  EXPECT_EQ(line->GetText(), "");
  EXPECT_EQ(line->GetType(), 0) << "the kind the commit gave goes with the typing";
  EXPECT_FLOAT_EQ(line->GetAmount(), 0.0f) << "and the quantity asked for it";
  EXPECT_EQ(first_->GetTable()->GetCellData(AFXCell(4, RZMenuTable::kKindCol)), "");
  EXPECT_EQ(second_->GetTable()->GetCellData(AFXCell(4, RZMenuTable::kKindCol)), "");
}

TEST_F(MenuViewTypingUndoTest, RedoingTypedIngredientAsksNothingAndGivesItsQuantityBack) {
  AFXRobot robot;
  TypeAnIngredientOnRow4(robot);
  Undo();
  Redo();  // a quantity dialog opening here would find no answer queued and fail
  const AFXPtrLock<RZMenuItem> line = menu_->GetItem(3);
  EXPECT_EQ(line->GetText(), "Sel");
  EXPECT_EQ(line->GetType(), 'I');
  EXPECT_FLOAT_EQ(line->GetAmount(), 2.0f);
  // The other editor is told of the redo as well and shows the text without being reloaded by the
  // test.
  EXPECT_EQ(second_->GetTable()->GetCellData(AFXCell(4, kText)), "Sel");
}

TEST_F(MenuViewTypingUndoTest, TypingLeftForTheTitleFieldIsUndoneAfterALaterLineCommand) {
  AFXRobot robot;
  robot.Click(first_->GetTable(), MenuViewTest::At(first_, 1, kText));
  robot.Key(VK_END);
  robot.Type(" du jour");
  // Moving to the title field takes the focus from the table, and that commits the open cell.
  robot.Type(Field(first_, kMenuViewTitle), "Grand ");
  ASSERT_EQ(menu_->GetItem(0)->GetText(), "Soupe du jour") << "leaving the table committed the typing";
  InsertLineAtRow1(robot);
  // Steps come back in reverse order: first the inserted line goes, then the typing. The title was
  // typed between the two and survives both undos because it is not a step.
  Undo();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Soupe du jour", "Farine", "Tarte Tatin"}));
  Undo();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Soupe", "Farine", "Tarte Tatin"})) << "the typing is a step too";
  EXPECT_EQ(menu_->GetTitle(), "Grand Menu de la semaine");
  ExpectEditorsShowTheHeader();
}

TEST_F(MenuViewTypingUndoTest, AKindDroppedByLeavingAnEmptyLineIsAStepOfTheHistory) {
  AFXRobot robot;
  // Choosing a kind on an empty row makes an item there, so the menu then has a fourth line of
  // kind 'T' without text.
  robot.ChoosePopupItem(RZMenuPropTable::kTextCommand);
  robot.RightClick(first_->GetTable(), MenuViewTest::At(first_, 4, kText));
  ASSERT_EQ(menu_->GetItem(3)->GetType(), 'T') << "the kind is chosen on the empty line";
  robot.Click(first_->GetTable(), MenuViewTest::At(first_, 1, kText));
  ASSERT_EQ(menu_->GetItem(3)->GetType(), 0) << "leaving the line without text drops its kind";
  // Each state the person saw comes back in turn, and redo goes forward through them.
  std::vector<char> seen;
  Undo();
  seen.push_back(menu_->GetItem(3)->GetType());
  Undo();
  // This undo takes the item away, so the count is tested before index 3 is read. The '-' keeps a
  // missing line apart from a line of kind 0.
  seen.push_back(menu_->GetItemCount() > 3 ? menu_->GetItem(3)->GetType() : '-');
  Redo();
  seen.push_back(menu_->GetItem(3)->GetType());
  Redo();
  seen.push_back(menu_->GetItem(3)->GetType());
  // The first undo gives back the dropped kind, and the second removes the line made by the
  // choice. The two redos then repeat the choice and the dropping, ending in the state before the
  // first undo.
  EXPECT_EQ(seen, (std::vector<char>{'T', '-', 'T', 0}));
  EXPECT_EQ(first_->GetTable()->GetCellData(AFXCell(4, RZMenuTable::kKindCol)), "");
}

}  // namespace
