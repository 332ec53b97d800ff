// Where each routed command of the Meals window goes, read from the menu bar as the person
// sees it: every command in every display mode, with the focus in the menu list, in a text
// field and in the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/model/RZPreferences.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "resources/MealsCommandsResources.h"
#include "resources/PlanTableResources.h"
#include "tests/window/MealsRoutingFixture.h"

namespace {

class MealsRoutingTest : public MealsRoutingFixture {
 protected:
  // The menu bar's state, or the window's answer for a command that is not in the bar (a
  // text field's own clear, the toolbar's nutrition analysis).
  bool EnabledAnywhere(unsigned command) {
    return PopupOf(frame_->GetMenu(), command) != nullptr ? Enabled(command) : IsEnabled(command);
  }
};

enum class Focus { kList, kText, kTable };

enum class Shown { kMenu, kPlan, kWeeks, kMonth };

struct Context {
  const char* name;
  Shown shown;
  Focus focus;
};

// The columns of the table below. In calendar weeks the text field is a cell's editor; the
// month calendar has no text field.
const Context kContexts[] = {
    {"menu, list", Shown::kMenu, Focus::kList},     {"menu, text", Shown::kMenu, Focus::kText},
    {"menu, table", Shown::kMenu, Focus::kTable},   {"plan, list", Shown::kPlan, Focus::kList},
    {"plan, text", Shown::kPlan, Focus::kText},     {"plan, table", Shown::kPlan, Focus::kTable},
    {"weeks, list", Shown::kWeeks, Focus::kList},   {"weeks, text", Shown::kWeeks, Focus::kText},
    {"weeks, table", Shown::kWeeks, Focus::kTable}, {"month, list", Shown::kMonth, Focus::kList},
    {"month, table", Shown::kMonth, Focus::kTable},
};

// One row: a command and its enabling in each context, '1' enabled, '0' disabled. In the
// table the first line (the menu's ingredient, the plan's or the week's first day) or the
// month's day with a dinner is selected; with the focus elsewhere nothing is. The calendar
// weeks hold their days' empty meals only. The clipboard holds a text, which only a text
// field takes.
struct Row {
  unsigned command;
  const char* enabled;
};

TEST_F(MealsRoutingTest, EveryCommandGoesWhereTheFocusAndTheDisplayModeSay) {
  const Row rows[] = {
      {kCmdEditSelectAll, "01001001000"},
      {kCmdEditClear, "01101101101"},
      {kCmdClearText, "01101101101"},
      {kCmdEditCut, "01101101001"},
      {kCmdEditCopy, "11111111111"},
      {kCmdEditPaste, "01001001000"},
      {kCmdEditUndo, "00000000000"},
      {kCmdEditRedo, "00000000000"},
      {RZListTableBase::kCmdInsertLine, "00111111100"},
      {RZListTableBase::kCmdDeleteLine, "00100100000"},
      {kCmdInsertDay, "00000100000"},
      {kCmdInsertFirstCourse, "00000100000"},
      {kCmdInsertLastCourse, "00000100100"},
      {RZListTableBase::kCmdEmbedRecipe, "00100001000"},
      {RZListTableBase::kCmdIngredientQuantity, "00100000000"},
      {RZListTableBase::kCmdSetServings, "00000100111"},
      {RZListTableBase::kCmdCreateNutritionLink, "00100000000"},
      {RZListTableBase::kCmdRemoveNutritionFunction, "00100000000"},
      {RZListTableBase::kCmdResetNutritionFunction, "00000000000"},
      {RZListTableBase::kCmdLineAnalysis, "00100000000"},
      {kCmdOpenEmbeddedRecipe, "00000000000"},
      {kCmdCostAnalysis, "11111111111"},
      {kCmdNutritionAnalysis, "11111100111"},
      {kCmdToolbarNutrition, "11111100111"},
      {kCmdAddTo, "11111111111"},
      {kCmdShoppingList, "11111111111"},
      {kCmdFavourites, "11111100000"},
      {kCmdPrintSettings, "11111100011"},
      {kCmdPrintPublish, "11111100011"},
  };
  RZPreferences::Instance().SetInteger(kPrefPublishing, 1);
  std::vector<std::string> seen(std::size(rows));
  for (const Context& context : kContexts) {
    SCOPED_TRACE(context.name);
    RZMealsDlg* window = context.shown == Shown::kPlan ? OpenPlan() : OpenMenu();
    ASSERT_NE(window, nullptr);
    RZCalendarView* month = context.shown == Shown::kMonth ? ShowMonthWithADinner(window) : nullptr;
    if (context.shown == Shown::kWeeks) {
      ASSERT_NE(ShowCalendarWeek(window), nullptr);
      // The week opens on its day's row.
      UnselectRows(window);
    }
    if (context.focus == Focus::kList) {
      ClickMenuList(window);
    } else if (context.focus == Focus::kText && context.shown == Shown::kWeeks) {
      // The empty line of the first day's breakfast.
      robot_.Click(Table(window), CellCenter(*Table(window), 3, RZListTable::kTextCol));
      ASSERT_NE(dynamic_cast<AFXCellEditor*>(CWnd::GetFocus()), nullptr);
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
