// Where each routed command of the Meals window goes, read from the menu bar as the person
// sees it: every command in every display mode, with the focus in the menu list, in a text
// field and in the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/model/RZPreferences.h"
#include "host/ui/AFXStandardIds.h"
#include "resources/MealsCommandsResources.h"
#include "resources/PlanTableResources.h"
#include "tests/window/MealsRoutingFixture.h"

namespace {

class MealsRoutingTest : public MealsRoutingFixture {
 protected:
  // The menu bar's state, or the window's answer for a command that is not in the bar (a
  // text field's own clear).
  bool EnabledAnywhere(unsigned command) {
    return PopupOf(frame_->GetMenu(), command) != nullptr ? Enabled(command) : IsEnabled(command);
  }
};

enum class Focus { kList, kText, kTable };

enum class Shown { kMenu, kPlan, kMonth };

struct Context {
  const char* name;
  Shown shown;
  Focus focus;
};

// The columns of the table below. The month calendar has no text field.
const Context kContexts[] = {
    {"menu, list", Shown::kMenu, Focus::kList},   {"menu, text", Shown::kMenu, Focus::kText},
    {"menu, table", Shown::kMenu, Focus::kTable}, {"plan, list", Shown::kPlan, Focus::kList},
    {"plan, text", Shown::kPlan, Focus::kText},   {"plan, table", Shown::kPlan, Focus::kTable},
    {"month, list", Shown::kMonth, Focus::kList}, {"month, table", Shown::kMonth, Focus::kTable},
};

// One row: a command and its enabling in each context, '1' enabled, '0' disabled. In the
// table the first line (the menu's ingredient, the plan's first day) or the month's day with
// a dinner is selected; with the focus elsewhere nothing is. The clipboard holds a text,
// which only a text field takes.
struct Row {
  unsigned command;
  const char* enabled;
};

TEST_F(MealsRoutingTest, EveryCommandGoesWhereTheFocusAndTheDisplayModeSay) {
  const Row rows[] = {
      {kCmdEditSelectAll, "01001000"},
      {kCmdEditClear, "01101101"},
      {kCmdClearText, "01101101"},
      {kCmdEditCut, "01101101"},
      {kCmdEditCopy, "11111111"},
      {kCmdEditPaste, "01001000"},
      {kCmdEditUndo, "00000000"},
      {kCmdEditRedo, "00000000"},
      {RZListTableBase::kCmdInsertLine, "00111100"},
      {RZListTableBase::kCmdDeleteLine, "00100100"},
      {kCmdInsertDay, "00000100"},
      {kCmdInsertFirstCourse, "00000100"},
      {kCmdInsertLastCourse, "00000100"},
      {RZListTableBase::kCmdEmbedRecipe, "00100000"},
      {RZListTableBase::kCmdIngredientQuantity, "00100000"},
      {RZListTableBase::kCmdSetServings, "00000111"},
      {RZListTableBase::kCmdCreateNutritionLink, "00100000"},
      {RZListTableBase::kCmdRemoveNutritionFunction, "00100000"},
      {RZListTableBase::kCmdResetNutritionFunction, "00000000"},
      {RZListTableBase::kCmdLineAnalysis, "00100000"},
      {kCmdOpenEmbeddedRecipe, "00000000"},
      {kCmdCostAnalysis, "11111111"},
      {kCmdNutritionAnalysis, "11111111"},
      {kCmdAddTo, "11111111"},
      {kCmdShoppingList, "11111111"},
      {kCmdFavourites, "11111100"},
      {kCmdPrintSettings, "11111111"},
      {kCmdPrintPublish, "11111111"},
  };
  RZPreferences::Instance().SetInteger(kPrefPublishing, 1);
  std::vector<std::string> seen(std::size(rows));
  for (const Context& context : kContexts) {
    SCOPED_TRACE(context.name);
    RZMealsDlg* window = context.shown == Shown::kPlan ? OpenPlan() : OpenMenu();
    ASSERT_NE(window, nullptr);
    RZCalendarView* month = context.shown == Shown::kMonth ? ShowMonthWithADinner(window) : nullptr;
    if (context.focus == Focus::kList) {
      ClickMenuList(window);
    } else if (context.focus == Focus::kText) {
      ClickTitle(window);
    } else if (month != nullptr) {
      ClickMealDay(month);
    } else {
      ClickRowNumber(window, 1);
    }
    AFXClipboardSlot::Current().SetText("Poivre");
    for (std::size_t r = 0; r < std::size(rows); ++r) seen[r] += EnabledAnywhere(rows[r].command) ? '1' : '0';
    Close();
  }
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    EXPECT_EQ(seen[r], rows[r].enabled) << "command " << rows[r].command;
  }
}

}  // namespace
