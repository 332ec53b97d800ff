// Two editors of one menu used as a person uses them: saving from either, typing into lines
// the other made, deleting under the other's open editor, moving lines from one to the other.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/CDialog.h"
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "menu/RZMenuTable.h"
#include "table/RZListTableBase.h"
#include "tests/menu/MenuViewFixture.h"

namespace {

// Follows edits between several editors of one menu, with clicks, keys, popups and drags sent by
// the robot. Each test fills the menu with plain text lines, reloads both tables, acts in one
// editor, and then compares the menu's texts with what the tables show. Rows count from 1 and menu
// items from 0, so row 6 is item 5. The parameterised cases give the lines expected after a move
// or a deletion, and undo is sent to the editor where the step began.
constexpr unsigned kText = RZMenuTable::kTextCol;

class MenuViewTwoEditorsTest : public MenuViewTest {
 protected:
  // The items go straight into the menu and not through an editor, so both tables are reloaded
  // here and no undo step is recorded.
  void SetTexts(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
      item->SetType('T');
      item->SetText(text);
    }
    first_->GetTable()->FillRows();
    second_->GetTable()->FillRows();
  }
  // Reads the menu and not a table, so a test can tell a wrong model from a table that only shows
  // it wrongly.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < menu_->GetItemCount(); ++i) texts.push_back(menu_->GetItem(i)->GetText());
    return texts;
  }
  // The title of the menu as the store holds it under `name`.
  std::optional<std::string> StoredTitle(const std::string& name) {
    // No document under that name and data that cannot be decoded both give an empty optional,
    // which differs from any expected title.
    const std::optional<RZStoredDocument> stored = store().LoadDoc(kMenuTag, name);
    if (!stored) return std::nullopt;
    RTCPropertyList list;
    if (!RTCDecodeList(stored->data, list).ok()) return std::nullopt;
    return list.GetText(kTitleTag);
  }
};

TEST_F(MenuViewTwoEditorsTest, SaveCommitsTheMenuWhileAnotherEditorShowsIt) {
  AFXRobot robot;
  robot.Type(Field(first_, kMenuViewTitle), "Grand ");
  ASSERT_EQ(menu_->GetTitle(), "Grand Menu de la semaine");
  EXPECT_EQ(first_->Save(), 1);
  EXPECT_FALSE(menu_->IsModified()) << "the save was made, not skipped";
  // The document is stored under the menu's title, so the new title is both the name looked up and
  // the text found inside.
  EXPECT_EQ(StoredTitle("Grand Menu de la semaine"), "Grand Menu de la semaine");
  EXPECT_EQ(second_->Save(), 1) << "nothing left to save";
}

// How editor A leaves the lines 4 to 8 made but empty.
struct MakeEmptyLinesCase {
  const char* name;
  // A plain function pointer is enough because the lambdas of the cases capture nothing; what they
  // need comes in as arguments.
  void (*makeOnRow8)(AFXRobot& robot, RZMenuView* view);
};

std::ostream& operator<<(std::ostream& out, const MakeEmptyLinesCase& c) { return out << c.name; }

class MenuViewLinesMadeElsewhereTest : public MenuViewTwoEditorsTest,
                                       public testing::WithParamInterface<MakeEmptyLinesCase> {};

// Acting on row 8 of a menu with three lines makes five empty items, rows 4 to 8. The text is then
// typed on row 6, one that editor A filled in on the way and did not touch itself.
TEST_P(MenuViewLinesMadeElsewhereTest, TextTypedIntoThemIsStoredAndShownInBoth) {
  SetTexts({"Soupe", "Poulet", "Tarte"});
  AFXRobot robot;
  GetParam().makeOnRow8(robot, first_);
  ASSERT_EQ(menu_->GetItemCount(), 8) << "editor A made the lines 4 to 8";
  EXPECT_FALSE(second_->GetTable()->GetRow(6).IsEmptyRow()) << "editor B heard of the new lines";
  robot.Click(second_->GetTable(), MenuViewTest::At(second_, 6, kText));
  robot.Type("Salade");
  robot.Key(VK_RETURN);
  EXPECT_EQ(menu_->GetItem(5)->GetText(), "Salade");
  EXPECT_EQ(second_->GetTable()->GetCellData(AFXCell(6, kText)), "Salade");
  EXPECT_EQ(first_->GetTable()->GetCellData(AFXCell(6, kText)), "Salade");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuViewLinesMadeElsewhereTest,
    testing::Values(MakeEmptyLinesCase{"typing_then_erasing",
                                       [](AFXRobot& robot, RZMenuView* view) {
                                         robot.Click(view->GetTable(), MenuViewTest::At(view, 8, kText));
                                         robot.Type("x");
                                         robot.Key(VK_BACK);
                                         // Going to another row closes the editor on row 8. Its
                                         // line stays in the menu although its text was erased.
                                         robot.Click(view->GetTable(), MenuViewTest::At(view, 2, kText));
                                       }},
                    MakeEmptyLinesCase{"embed_cancelled",
                                       [](AFXRobot& robot, RZMenuView* view) {
                                         // Menu choice and dialog answer are both queued before
                                         // the right click, as the popup and the dialog run inside
                                         // it.
                                         robot.ChoosePopupItem(RZListTableBase::kCmdEmbedRecipe);
                                         robot.ExpectDialog(RZEmbedRecipeDlg::IDD).Press(IDCANCEL);
                                         robot.RightClick(view->GetTable(), MenuViewTest::At(view, 8, kText));
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Moving lines from one editor of the menu to the other ---

struct MoveCase {
  const char* name;
  std::vector<unsigned> dragged;  // rows of editor A, selected by their numbers
  unsigned dropRow;               // in editor B
  std::vector<std::string> after;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }

class MenuViewMoveBetweenEditorsTest : public MenuViewTwoEditorsTest, public testing::WithParamInterface<MoveCase> {
 protected:
  // Selects the rows of editor A by their numbers and drags them onto the drop row of B.
  void MoveLines(const MoveCase& c) {
    RZMenuTable* source = first_->GetTable();
    AFXRobot robot;
    robot.Click(source, MenuViewTest::At(first_, c.dragged.front(), RZMenuTable::kNumberCol));
    // Only the first and the last number are clicked, with Shift on the second, so the dragged
    // rows of a case must be adjacent and in rising order.
    if (c.dragged.size() > 1) {
      robot.Click(source, MenuViewTest::At(first_, c.dragged.back(), RZMenuTable::kNumberCol), MK_SHIFT);
    }
    // The drop is set up first because the whole drag runs inside DragFrom.
    robot.ExpectDrag().MoveTo(second_->GetTable(), MenuViewTest::At(second_, c.dropRow, kText)).Drop();
    robot.DragFrom(source, MenuViewTest::At(first_, c.dragged.front(), RZMenuTable::kNumberCol));
    robot.Verify();
  }
};

// The lines go in before the drop row. When c and d are dropped on row 2, the new lines push the
// old ones from rows 3 and 4 to 5 and 6, and those are the ones to remove. Removing by the old row
// numbers would take the wrong lines.
TEST_P(MenuViewMoveBetweenEditorsTest, TheMovedLinesLeaveWhereverTheyNowAre) {
  const MoveCase& c = GetParam();
  SetTexts({"a", "b", "c", "d", "e"});
  MoveLines(c);
  EXPECT_EQ(Texts(), c.after);
  for (RZMenuView* view : {first_, second_}) {
    for (unsigned row = 1; row <= c.after.size(); ++row) {
      EXPECT_EQ(view->GetTable()->GetCellData(AFXCell(row, kText)), c.after[row - 1]) << row;
    }
  }
}

// The drop changes the menu through editor B and the removal through editor A, yet a single undo
// in A must take back both, and B must have no step of its own.
TEST_P(MenuViewMoveBetweenEditorsTest, IsOneStepOfTheEditorItStartedFrom) {
  const MoveCase& c = GetParam();
  SetTexts({"a", "b", "c", "d", "e"});
  const std::vector<std::string> before = Texts();
  RZMenuTable* source = first_->GetTable();
  MoveLines(c);
  ASSERT_EQ(Texts(), c.after);
  EXPECT_FALSE(second_->CanUndo()) << "the drop is part of the move, recorded where it began";
  source->OnCmdMsg(kCmdEditUndo, 0, nullptr);
  EXPECT_EQ(Texts(), before) << "one undo gives the menu back";
  // The history is empty again: the move was its only step, since the lines were made directly in
  // the menu.
  EXPECT_FALSE(first_->CanUndo());
  for (unsigned row = 1; row <= before.size(); ++row) {
    EXPECT_EQ(second_->GetTable()->GetCellData(AFXCell(row, kText)), before[row - 1]) << row;
  }
  source->OnCmdMsg(kCmdEditRedo, 0, nullptr);
  EXPECT_EQ(Texts(), c.after);
}

// In the last case a is dropped on row 4, which holds d, and so ends up between c and d, on row 3
// once its old line is gone.
INSTANTIATE_TEST_SUITE_P(Moves, MenuViewMoveBetweenEditorsTest,
                         testing::Values(MoveCase{"two_lines_up", {3, 4}, 2, {"a", "c", "d", "b", "e"}},
                                         MoveCase{"last_line_to_the_top", {5}, 1, {"e", "a", "b", "c", "d"}},
                                         MoveCase{"first_line_down", {1}, 4, {"b", "c", "a", "d", "e"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A deletion in one editor under the other's open editor ---

struct OpenEditorCase {
  const char* name;
  unsigned editedRow;              // in editor B, typed into and left open
  std::vector<std::string> after;  // "*" stands for what B's editor held
};

std::ostream& operator<<(std::ostream& out, const OpenEditorCase& c) { return out << c.name; }

class MenuViewOpenEditorTest : public MenuViewTwoEditorsTest, public testing::WithParamInterface<OpenEditorCase> {};

TEST_P(MenuViewOpenEditorTest, WhatIsTypedLandsOnItsOwnLineAfterTheOtherEditorDeletesLineOne) {
  const OpenEditorCase& c = GetParam();
  SetTexts({"a", "b", "c", "d"});
  // Editor C in another Meals window: leaving it for editor A commits nothing.
  HostWindow window(CRect(0, 0, 620, 620));
  auto* editorC = window.CreateChild(std::make_unique<RZMenuView>(&window),
                                     AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 600), 503});
  ASSERT_NE(editorC, nullptr);
  editorC->SetMenu(menu_);
  RZMenuTable* other = editorC->GetTable();
  AFXRobot robot;
  robot.Click(other, MenuViewTest::At(editorC, c.editedRow, kText));
  robot.Type("X");
  // Read back from the editor, as the place of the X depends on the caret. The same text later
  // replaces the "*" in the expected lines.
  const std::string typed = other->GetCellEditor()->GetText();
  ASSERT_NE(typed.find('X'), std::string::npos);

  robot.Click(first_->GetTable(), MenuViewTest::At(first_, 1, RZMenuTable::kNumberCol));
  robot.ChoosePopupItem(RZListTableBase::kCmdDeleteLine);
  robot.RightClick(first_->GetTable(), MenuViewTest::At(first_, 1, kText));
  ASSERT_EQ(Texts(), (std::vector<std::string>{"b", "c", "d"})) << "nothing of C was committed yet";
  EXPECT_EQ(other->GetCellEditor()->GetText(), typed) << "the open editor keeps what was typed";

  // Leaving the row is what commits the text. Row 6 is beyond the last line, and merely entering
  // it adds no item.
  robot.Click(other, MenuViewTest::At(editorC, 6, kText));
  std::vector<std::string> after = c.after;
  for (std::string& text : after) {
    if (text == "*") text = typed;
  }
  EXPECT_EQ(Texts(), after);
  // The view lets go of the menu while its window still exists, as the window is destroyed at the
  // end of this test.
  editorC->SetMenu(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, MenuViewOpenEditorTest,
                         testing::Values(OpenEditorCase{"a_line_that_moved_up", 2, {"*", "c", "d"}},
                                         OpenEditorCase{"the_deleted_line", 1, {"b", "c", "d", "*"}},
                                         OpenEditorCase{"a_new_line", 5, {"b", "c", "d", "*"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
