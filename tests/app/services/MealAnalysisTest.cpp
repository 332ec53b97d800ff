// Nutrition and cost of planned meals, scaled to their servings, with what has no data named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/RZHostServices.h"
#include "app/services/RZLinesDlg.h"
#include "app/services/RZMealAnalysis.h"
#include "host/model/RZIngredientList.h"
#include "host/model/RZIngredientResolver.h"
#include "host/model/RZNutritionAnalysisParams.h"
#include "host/rtc/RTCPropertyList.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CListBox.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZRunService.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

// Meals are gathered from calendar days into an RZMealCollection, analysed for nutrition or cost,
// and turned into report lines; later tests reach the same analysis through the host's services
// and read the window. The shared data is uneven on purpose: the soup has nutrition and its own
// cost, the compote has neither, and the ingredient list knows prices but no nutrition. Each test
// can therefore check both a scaled figure and what is named as missing.
class MealAnalysisTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    calendar_ = MakeCalendar();
    // 200 kcal and 10 g of protein a serving; 8 € for its 4 servings.
    soup_ = MakeRecipe("Soupe", 4, {{"poireaux", 4, ""}, {"crème", 20, "cl"}});
    // Nutrients are given for one serving, but the cost below is for the whole recipe: 8 € over 4
    // servings is 2 € each.
    soup_->SetNutrient(RZNutrient::kCalories, 200);
    soup_->SetNutrient(RZNutrient::kProtein, 10);
    soup_->SetCost(8);
    // No nutrition; costs what its ingredients cost.
    compote_ = MakeRecipe("Compote", 2, {{"pommes", 500, "g"}, {"sucre", 0, ""}});
    // The list is created under the name the resolver looks for, so that ingredient names in meals
    // find these prices.
    AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(
        kIngrList, RZIngredientResolver::kIngredientListName, "Ingrédients", 1);
    auto* list = dynamic_cast<RZIngredientList*>(made.Get());
    // The price is per 1 kg, while the compote asks for grams, so costing it needs a unit
    // conversion. Bread has an empty unit and is priced by the piece.
    list->AddItem("pommes")->SetPrice(2.4, 1, "kg");
    list->AddItem("pain")->SetPrice(1.2, 1, "");
    list->Commit(0);
  }
  void TearDown() override {
    // The held objects are released before the base fixture takes down what it set up.
    calendar_ = nullptr;
    soup_ = nullptr;
    compote_ = nullptr;
    ServicesFixture::TearDown();
  }

  AFXPtrLock<RZCalendar> calendar_;
  AFXPtrLock<RZRecipe> soup_;
  AFXPtrLock<RZRecipe> compote_;
};

TEST_F(MealAnalysisTest, NutritionIsScaledToEachMealsServingsAndSummedByDay) {
  const long day = Day(2026, 3, 2);
  AFXPtrLock<RZMenu> lunch = AddMeal(*calendar_, day, 4, 2, "Midi");
  AddRecipeLine(*lunch, *soup_);
  AddIngredientLine(*lunch, "pain", 1);
  AFXPtrLock<RZMenu> dinner = AddMeal(*calendar_, day, 6, 6, "Soir");
  AddRecipeLine(*dinner, *soup_);
  AddRecipeLine(*dinner, *compote_);
  RZMealCollection meals;
  // Both ends of the span are included, so the same day twice means that one day.
  meals.AddCalendarDays(*calendar_, day, day);
  const std::vector<RZAnalysedMeal> analysed = RZMealAnalysis::Analyse(meals, RZMealAnalysis::Kind::kNutrition);
  ASSERT_EQ(analysed.size(), 2u);
  // Nutrition is a serving's value times the meal's servings: 2 × 200 = 400 and 6 × 200 = 1200,
  // with 6 × 10 = 60 g of protein. The 4 servings the recipe is written for play no part.
  EXPECT_EQ(analysed[0].nutrition.at(RZNutrient::kCalories), 400);
  EXPECT_EQ(analysed[1].nutrition.at(RZNutrient::kCalories), 1200);
  EXPECT_EQ(analysed[1].nutrition.at(RZNutrient::kProtein), 60);
  // Bread is in the ingredient list, but with a price only, so it counts as missing here. The
  // compote is named as a recipe, not by its ingredients.
  EXPECT_EQ(analysed[0].missing, (std::vector<std::string>{"pain"}));
  EXPECT_EQ(analysed[1].missing, (std::vector<std::string>{"Compote"}));
  // After one line per meal comes the day's total, 400 + 1200 = 1600 kcal, and then one line
  // joining what was missing from all the meals. The part per person divides by the meal's
  // servings: 1200 / 6 = 200.
  EXPECT_EQ(RZMealAnalysis::Report(analysed, RZMealAnalysis::Kind::kNutrition),
            (std::vector<std::string>{
                "lundi 2 mars 2026, Midi : Énergie 400 kcal, Protéines 20 g (par personne : Énergie 200 kcal, Protéines 10 g)",
                "lundi 2 mars 2026, Soir : Énergie 1200 kcal, Protéines 60 g (par personne : Énergie 200 kcal, Protéines 10 g)",
                "Total du lundi 2 mars 2026 : Énergie 1600 kcal, Protéines 80 g", "Sans données : pain, Compote"}));
}

TEST_F(MealAnalysisTest, CostTakesRecipesOwnCostsElseTheirIngredientsPrices) {
  const long day = Day(2026, 3, 3);
  AFXPtrLock<RZMenu> meal = AddMeal(*calendar_, day, 4, 2, "Midi");
  AddRecipeLine(*meal, *soup_);       // 8 € for 4, made for 2: 4 €
  AddRecipeLine(*meal, *compote_);    // 500 g of apples for 2, as written: 1,20 €
  AddIngredientLine(*meal, "pain", 2);          // 2 × 1,20 €
  AddIngredientLine(*meal, "1 kg de pommes");   // typed in the text: 2,40 €
  AddIngredientLine(*meal, "fromage", 200, "g");
  RZMealCollection meals;
  meals.AddCalendarDays(*calendar_, day, day);
  const std::vector<RZAnalysedMeal> analysed = RZMealAnalysis::Analyse(meals, RZMealAnalysis::Kind::kCost);
  ASSERT_EQ(analysed.size(), 1u);
  // The soup is 8 / 4 × 2 = 4, the compote 0.5 kg × 2.40 = 1.20, the bread 2 × 1.20 = 2.40 and the
  // typed apples 2.40, together 10 €. The tolerance allows for rounding in the sums.
  EXPECT_NEAR(analysed[0].cost, 4 + 1.2 + 2.4 + 2.4, 1e-9);
  // The compote's sugar has no price either, but it is written without an amount and is not
  // reported; the cheese has an amount and is.
  EXPECT_EQ(analysed[0].missing, (std::vector<std::string>{"fromage"}));
}

TEST_F(MealAnalysisTest, TheServiceShowsTheReportOrSaysThereIsNothingToAnalyze) {
  RZHostServices::Register(RZObjectFactory::Instance());
  AFXPtrLock<RZMenu> meal = AddMeal(*calendar_, Day(2026, 3, 4), 4, 4, "Midi");
  AddRecipeLine(*meal, *soup_);
  {
    AFXRobot robot;
    robot.ExpectDialog(RZLinesDlg::IDD)
        .Do([](CDialog& dialog) {
          EXPECT_EQ(dialog.GetWindowText(), "Analyse des coûts");
          auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZLinesDlg::kLines));
          ASSERT_NE(list, nullptr);
          // Four servings at 2 € each bring the meal to the recipe's full 8 €.
          EXPECT_EQ(list->GetText(0), "mercredi 4 mars 2026, Midi : 8 € (par personne : 2 €)");
        })
        .Press(IDOK);
    RZServiceHandle service = RunService(nullptr, meal.Get(), vCostAnalysis);
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Perform(0), 1);
  }
  // The selection is of the days kind but gets no section, so the service finds no meals, says so
  // in a message box and returns 0.
  auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(calendar_.Get()));
  AFXPtrLock<RZSelection> empty = made;
  made->SetObjectType(kDayplanSel);
  AFXRobot robot;
  robot.ExpectMessageBoxText("Nothing to analyze!", IDOK);
  RZServiceHandle service = RunService(nullptr, empty, vNutritionAnalysis);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Perform(0), 0);
}

TEST_F(MealAnalysisTest, TheAnalysisOfAnIngredientLineSaysWhatTheIngredientListKnows) {
  RZHostServices::Register(RZObjectFactory::Instance());
  // The two names take the two answers: "pommes" is listed without nutrition data, "truffe" is not
  // listed at all.
  for (const char* name : {"pommes", "truffe"}) {
    RTCPropertyList line;
    line.SetText(kTextTag, 0, name);
    RZNutritionAnalysisParams params;
    params.servings = 4;
    // The parameters only point to the line, so it must live until Invoke has returned.
    params.data = &line;
    AFXRobot robot;
    robot.ExpectDialog(RZLinesDlg::IDD)
        .Do([name](CDialog& dialog) {
          auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZLinesDlg::kLines));
          ASSERT_NE(list, nullptr);
          // The name is wrapped in a std::string so that the texts are compared, not the pointers.
          EXPECT_EQ(list->GetText(0), std::string(name) == "pommes"
                                          ? "« pommes » (4 portions) : la liste des ingrédients n'a pas de données nutritionnelles"
                                          : "« truffe » n'est pas dans la liste des ingrédients");
        })
        .Press(IDOK);
    RZServiceHandle service = RunServiceForKind(nullptr, kRecipeIngredient, vNutritionAnalysis);
    ASSERT_TRUE(service);
    // The line travels in the parameters, not in a selection, and the call returns 1 for both
    // names, since the window is shown either way.
    EXPECT_EQ(service->Invoke(&params, 0), 1);
  }
}

}  // namespace
