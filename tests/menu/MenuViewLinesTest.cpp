// The Meals window's line commands, as the menu editor passes them to its table.
#include <gtest/gtest.h>

#include <string>

#include "host/model/RZMenu.h"
#include "host/model/RZRecipe.h"
#include "host/ui/AFXCmdUI.h"
#include "menu/RZMenuTable.h"
#include "tests/menu/MenuViewFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Checks that the view's line commands, and its answers on which are allowed, follow the caret and
// the selection in its table. The enabling cases put at most one line in the menu, set the caret
// on row 1 and question the view. The command test then runs commands through the view and reads
// the result from the menu. Items added directly to the menu need FillRows before a caret or
// selection is set on their rows.
struct EnablingCase {
  char kind;  // of the line under the caret; 0: the empty row after the lines
  bool insert;
  bool quantity;
  bool servings;
  bool nutritionLink;
  bool openRecipe;
};

void PrintTo(const EnablingCase& c, std::ostream* out) {
  // Kind 0 would put a NUL character into the test's name, so it gets words of its own.
  if (c.kind == 0) {
    *out << "empty row";
  } else {
    *out << "kind " << c.kind;
  }
}

class MenuViewEnablingTest : public MenuViewTest, public testing::WithParamInterface<EnablingCase> {};

TEST_P(MenuViewEnablingTest, FollowsTheLineUnderTheCaret) {
  const EnablingCase& c = GetParam();
  const AFXPtrLock<RZRecipe> recipe = MakeRecipe("Quiche");
  // With kind 0 the menu stays without lines, and row 1 is the empty row.
  if (c.kind != 0) {
    AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
    item->SetType(c.kind);
    item->SetText("Sel");
    if (c.kind == 'R') item->SetEmbeddedRecipe(recipe->GetPersistentReference());
  }
  RZMenuTable* table = first_->GetTable();
  table->FillRows();
  table->SetCaretCell(AFXCell(1, RZMenuTable::kTextCol));
  AFXCmdUI cmdUI(0);
  EXPECT_EQ(first_->CanInsertLine(&cmdUI), c.insert);
  EXPECT_EQ(cmdUI.GetEnabled(), c.insert) << "the answer is set on the caller's command state too";
  EXPECT_EQ(first_->CanChangeIngredientQuantity(), c.quantity);
  EXPECT_EQ(first_->CanSetServings(), c.servings);
  EXPECT_EQ(first_->CanCreateNutritionLink(), c.nutritionLink);
  EXPECT_EQ(first_->CanOpenEmbeddedRecipe(), c.openRecipe);
  // Embedding is expected wherever inserting is, so it has no field of its own.
  EXPECT_EQ(first_->CanEmbedRecipe(), c.insert);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MenuViewEnablingTest,
                         testing::Values(EnablingCase{'I', true, true, false, true, false},
                                         EnablingCase{'R', true, false, true, false, true},
                                         EnablingCase{'T', true, false, false, false, false},
                                         EnablingCase{0, true, false, false, false, false}),
    [](const testing::TestParamInfo<EnablingCase>& info) { return CaseName(testing::PrintToString(info.param)); });

// Row n shows item n - 1. Inserting at row 1 gives "", "Soupe", "Pain"; clearing row 2 empties
// "Soupe" but keeps its item. Selecting row 3 adds to the selection, so deleting takes rows 2 and
// 3 and leaves one item of three.
TEST_F(MenuViewTest, LineCommandsChangeTheMenuThroughTheTable) {
  for (const char* text : {"Soupe", "Pain"}) menu_->AddItem(-1)->SetText(text);
  RZMenuTable* table = first_->GetTable();
  table->FillRows();
  table->SetCaretCell(AFXCell(1, RZMenuTable::kTextCol));
  first_->InsertLine();
  ASSERT_EQ(menu_->GetItemCount(), 3);
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "");

  first_->SelectAll(false);
  EXPECT_FALSE(first_->CanDeleteLines());
  first_->SelectAll(true);
  EXPECT_FALSE(first_->CanDeleteLines()) << "select-all selects nothing in a menu table";
  table->SelectRow(2, true);
  EXPECT_TRUE(first_->CanDeleteLines());
  EXPECT_TRUE(first_->CanClearLines());
  first_->ClearLines();
  EXPECT_EQ(menu_->GetItem(1)->GetText(), "");
  table->SelectRow(3, true);
  first_->DeleteLines();
  EXPECT_EQ(menu_->GetItemCount(), 1);
  first_->SelectAll(false);
  EXPECT_FALSE(first_->CanCopy());
}

TEST_F(MenuViewTest, WithoutATableEveryLineCommandIsDisabled) {
  // Built without a window and so without a table; the answers must come back false with or
  // without a command state passed in.
  RZMenuView view;
  AFXCmdUI cmdUI(0);
  EXPECT_FALSE(view.CanPaste(&cmdUI));
  EXPECT_EQ(cmdUI.GetEnabled(), false);
  EXPECT_FALSE(view.CanSetServings());
  EXPECT_FALSE(view.CanInsertLine());
}

}  // namespace
