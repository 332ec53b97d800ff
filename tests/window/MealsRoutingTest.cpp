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

struct Context {
  const char* name;
  bool plan;  // a meal plan shown, else a menu
  Focus focus;
};

// The columns of the table below.
const Context kContexts[] = {
    {"menu, list", false, Focus::kList}, {"menu, text", false, Focus::kText}, {"menu, table", false, Focus::kTable},
    {"plan, list", true, Focus::kList},  {"plan, text", true, Focus::kText},  {"plan, table", true, Focus::kTable},
};

// One row: a command and its enabling in each context, '1' enabled, '0' disabled. In the
// table the first line (the menu's ingredient, the plan's first day) is selected; with the
// focus elsewhere nothing is. The clipboard holds a text, which only a text field takes.
struct Row {
  unsigned command;
  const char* enabled;
};

TEST_F(MealsRoutingTest, EveryCommandGoesWhereTheFocusAndTheDisplayModeSay) {
  const Row rows[] = {
      {kCmdEditSelectAll, "010010"},
      {kCmdEditClear, "011011"},
      {kCmdClearText, "011011"},
      {kCmdEditCut, "011011"},
      {kCmdEditCopy, "111111"},
      {kCmdEditPaste, "010010"},
      {kCmdEditUndo, "000000"},
      {kCmdEditRedo, "000000"},
      {RZListTableBase::kCmdInsertLine, "001111"},
      {RZListTableBase::kCmdDeleteLine, "001001"},
      {kCmdInsertDay, "000001"},
      {kCmdInsertFirstCourse, "000001"},
      {kCmdInsertLastCourse, "000001"},
      {RZListTableBase::kCmdEmbedRecipe, "001000"},
      {RZListTableBase::kCmdIngredientQuantity, "001000"},
      {RZListTableBase::kCmdSetServings, "000001"},
      {RZListTableBase::kCmdCreateNutritionLink, "001000"},
      {RZListTableBase::kCmdRemoveNutritionFunction, "001000"},
      {RZListTableBase::kCmdResetNutritionFunction, "000000"},
      {RZListTableBase::kCmdLineAnalysis, "001000"},
      {kCmdOpenEmbeddedRecipe, "000000"},
      {kCmdCostAnalysis, "111111"},
      {kCmdNutritionAnalysis, "111111"},
      {kCmdAddTo, "111111"},
      {kCmdShoppingList, "111111"},
      {kCmdFavourites, "111111"},
      {kCmdPrintSettings, "111111"},
      {kCmdPrintPublish, "111111"},
  };
  RZPreferences::Instance().SetInteger(kPrefPublishing, 1);
  std::vector<std::string> seen(std::size(rows));
  for (const Context& context : kContexts) {
    SCOPED_TRACE(context.name);
    RZMealsDlg* window = context.plan ? OpenPlan() : OpenMenu();
    ASSERT_NE(window, nullptr);
    switch (context.focus) {
      case Focus::kList:
        ClickMenuList(window);
        break;
      case Focus::kText:
        ClickTitle(window);
        break;
      case Focus::kTable:
        ClickRowNumber(window, 1);
        break;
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
