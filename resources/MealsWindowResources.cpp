#include "resources/MealsWindowResources.h"

#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/resources/RZResourceModule.h"

namespace {

constexpr unsigned kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// The week/month switch and the navigation buttons show only while calendar days or the
// month are shown.
constexpr unsigned kNavigation = WS_CHILD | WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON;
constexpr unsigned kLabel = WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_CENTERIMAGE;
// The frames only mark where the mini calendar and the large area go.
constexpr unsigned kFrame = WS_CHILD | SS_BLACKFRAME;

// Rectangles are (left, top, right, bottom) in dialog units. The left column holds the
// lists, their two buttons and the mini calendar; the large area takes the rest, under the
// week/month switch, the navigation and the title.
AFXDialogTemplate MealsTemplate() {
  AFXDialogTemplate t;
  t.id = kMealsDialog;
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 402, 276);
  t.items = {
      {kMealsTabs, "Tab", "", CRect(5, 5, 135, 138), WS_CHILD | WS_VISIBLE | WS_TABSTOP},
      {kMealsShowButton, "RZButton", "Afficher menu", CRect(5, 142, 135, 156), kButton},
      {kMealsAddButton, "RZButton", "Afficher calendrier>>", CRect(5, 159, 135, 173), kButton},
      {kMealsMiniPrevious, "Button", "<4", CRect(5, 177, 19, 187), kButton},
      {kMealsMonthLabel, "Static", "Static", CRect(21, 177, 119, 187), kLabel | SS_CENTER},
      {kMealsMiniNext, "Button", "4>", CRect(121, 177, 135, 187), kButton},
      {kMealsMiniFrame, "Static", "", CRect(5, 190, 135, 255), kFrame},
      {kMealsShowCalendar, "RZButton", "Afficher calendrier", CRect(5, 258, 135, 271), kButton},
      {kMealsWeek, "Button", "Semaine", CRect(140, 5, 154, 17), kNavigation},
      {kMealsMonth, "Button", "Mois", CRect(156, 5, 170, 17), kNavigation},
      {kMealsPrevious, "Button", "<1", CRect(174, 5, 188, 17), kNavigation},
      {kMealsPreviousFour, "Button", "<4", CRect(190, 5, 204, 17), kNavigation},
      {kMealsTitleLabel, "Static", "Static", CRect(208, 5, 359, 17), kLabel | SS_CENTER},
      {kMealsNextFour, "Button", "4>", CRect(363, 5, 377, 17), kNavigation},
      {kMealsNext, "Button", "1>", CRect(379, 5, 397, 17), kNavigation},
      {kMealsAreaFrame, "Static", "", CRect(140, 20, 397, 271), kFrame},
  };
  return t;
}

}  // namespace

void AddMealsWindowResources(RZResourceModule& module) {
  module.AddDialog(MealsTemplate());
  module.AddString(kStrAddMenu, "Ajouter menu >>");
  module.AddString(kStrShowMenu, "Afficher menu");
  module.AddString(kStrAddPlan, "Ajouter organisation des repas >>");
  module.AddString(kStrShowPlan, "Afficher organisation");
}
