// Undo and redo from the Meals window's Edit menu after each kind of edit the person makes
// through its menu bar: the editors record into the window's history, undo brings back the
// document as it was, redo makes the edit again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/ui/AFXStandardIds.h"
#include "resources/PlanTableResources.h"
#include "tests/window/MealsRoutingFixture.h"

namespace {

class MealsUndoCommandsTest : public MealsRoutingFixture {
 protected:
  // The menu's lines, "kind:text" each.
  std::string MenuText() {
    std::string text;
    for (int i = 0; i < menu_->GetItemCount(); ++i) {
      AFXPtrLock<RZMenuItem> item = menu_->GetItem(i);
      text += std::string(1, item->GetType() != 0 ? item->GetType() : '-') + ":" + item->GetText() + " ";
    }
    return text;
  }

  // The plan's days.
  std::string PlanText() {
    std::string text;
    for (int d = 0; d < plan_->GetLastDay(); ++d) text += DayText(*plan_->GetDay(d));
    return text;
  }

  RZMealsDlg* window_ = nullptr;

  struct Edit {
    const char* name;
    std::function<void()> make;  // from a fresh window, ends with the edit
  };

  // Makes the edit, then undoes and redoes it from the menu and the keys.
  void UndoAndRedo(const Edit& edit, const std::function<std::string()>& document) {
    SCOPED_TRACE(edit.name);
    const std::string before = document();
    edit.make();
    const std::string after = document();
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_TRUE(Enabled(kCmdEditUndo));
    Choose(kCmdEditUndo);
    EXPECT_EQ(document(), before);
    ASSERT_TRUE(Enabled(kCmdEditRedo));
    Press('Y');
    EXPECT_EQ(document(), after);
    Press('Z');
    EXPECT_EQ(document(), before);
  }
};

TEST_F(MealsUndoCommandsTest, EveryLineEditOfAMenuUndoesAndRedoes) {
  const Edit edits[] = {
      {"delete the line",
       [this] {
         ClickRowNumber(window_, 1);
         Choose(RZListTableBase::kCmdDeleteLine);
       }},
      {"insert a line",
       [this] {
         ClickRowNumber(window_, 2);
         Press('I');
       }},
      {"clear the line",
       [this] {
         ClickRowNumber(window_, 1);
         Choose(kCmdEditClear);
       }},
      {"cut the line",
       [this] {
         ClickRowNumber(window_, 2);
         Press('X');
       }},
      {"paste a line",
       [this] {
         ClickRowNumber(window_, 1);
         Press('C');
         ClickRowNumber(window_, 2);
         Press('V');
       }},
  };
  for (const Edit& edit : edits) {
    window_ = OpenMenu();
    ASSERT_NE(window_, nullptr);
    UndoAndRedo(edit, [this] { return MenuText(); });
    ResetClipboard();
    Close();
  }
}

// Row 1 is the first day, row 2 its dinner, row 3 the dinner's line.
TEST_F(MealsUndoCommandsTest, EveryEditOfAMealPlanUndoesAndRedoes) {
  const Edit edits[] = {
      {"delete a day",
       [this] {
         ClickRowNumber(window_, 1);
         Choose(RZListTableBase::kCmdDeleteLine);
       }},
      {"insert a day",
       [this] {
         ClickRowNumber(window_, 1);
         Choose(kCmdInsertDay);
       }},
      {"insert a breakfast",
       [this] {
         ClickRowNumber(window_, 1);
         Choose(kCmdInsertFirstCourse);
       }},
      {"clear a meal's line",
       [this] {
         ClickRowNumber(window_, 3);
         Choose(kCmdEditClear);
       }},
  };
  for (const Edit& edit : edits) {
    window_ = OpenPlan();
    ASSERT_NE(window_, nullptr);
    UndoAndRedo(edit, [this] { return PlanText(); });
    Close();
  }
}

}  // namespace
