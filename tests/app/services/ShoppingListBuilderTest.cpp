// The shopping list of planned meals: recipes scaled to each meal's servings, ingredient
// lines as written, all summed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/RZMealCollection.h"
#include "app/services/RZShoppingListBuilder.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

class ShoppingListBuilderTest : public ServicesFixture {
 protected:
  std::vector<std::string> ListOf(RZMealCollection& meals) {
    RZShoppingList list;
    RZShoppingListBuilder::AddMeals(meals, list);
    std::vector<std::string> lines;
    for (const RZShoppingLine& line : list.GetLines()) {
      lines.push_back(line.Describe());
    }
    return lines;
  }
};

TEST_F(ShoppingListBuilderTest, AWeekWithOneIngredientInMealsOfDifferentServings) {
  // Written for 4: 240 g of flour, 3 eggs, salt.
  AFXPtrLock<RZRecipe> crepes = MakeRecipe("Crêpes", 4, {{"farine", 240, "g"}, {"œufs", 3, ""}, {"sel", 0, ""}});
  // Written for 6: 600 g of flour, 50 cl of milk.
  AFXPtrLock<RZRecipe> gratin = MakeRecipe("Gratin", 6, {{"farine", 600, "g"}, {"lait", 50, "cl"}});
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long monday = Day(2026, 3, 2);
  // Crêpes for 2 (half), for 8 (double), and scaled to 4 in a meal of 6 (as written).
  AddRecipeLine(*AddMeal(*calendar, monday, 1, 2), *crepes);
  AddRecipeLine(*AddMeal(*calendar, monday + 2 * 86400, 6, 8), *crepes);
  AddRecipeLine(*AddMeal(*calendar, monday + 4 * 86400, 4, 6), *crepes, 4);
  // The gratin for 3 (half), beside a line of milk typed with its quantity.
  AFXPtrLock<RZMenu> friday = AddMeal(*calendar, monday + 4 * 86400, 6, 3);
  AddRecipeLine(*friday, *gratin);
  AddIngredientLine(*friday, "lait", 0.5f, "l");
  AddIngredientLine(*friday, "2 gousses d'ail");
  // A day after the week is not bought for.
  AddRecipeLine(*AddMeal(*calendar, monday + 7 * 86400, 4, 4), *crepes);

  RZMealCollection meals;
  meals.AddCalendarDays(*calendar, monday, monday + 6 * 86400);
  // Flour: 120 + 480 + 240 + 300 = 1140 g; eggs 1.5 + 6 + 3; milk 25 cl + 0.5 l.
  EXPECT_EQ(ListOf(meals), (std::vector<std::string>{"2 gousses ail", "1,14 kg farine", "75 cl lait", "10,5 œufs", "sel"}));
}

TEST_F(ShoppingListBuilderTest, SelectedLinesOnlyAndTextLinesIgnored) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  AFXPtrLock<RZMenu> meal = AddMeal(*calendar, Day(2026, 3, 2), 4, 2);
  AddIngredientLine(*meal, "tomates", 4);
  AddIngredientLine(*meal, "mozzarella", 250, "g");
  AFXPtrLock<RZMenuItem> note = meal->AddItem(-1);
  note->SetType('T');
  note->SetText("Servir frais");

  RZMealCollection selected;
  selected.AddObject(meal->GetItem(1).Get());
  EXPECT_EQ(ListOf(selected), (std::vector<std::string>{"250 g mozzarella"}));

  RZMealCollection whole;
  whole.AddObject(meal.Get());
  EXPECT_EQ(ListOf(whole), (std::vector<std::string>{"250 g mozzarella", "4 tomates"}));
}

TEST_F(ShoppingListBuilderTest, ARecipeThatNoLongerExistsAddsNothing) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  AFXPtrLock<RZMenu> meal = AddMeal(*calendar, Day(2026, 3, 2), 4, 2);
  AFXPtrLock<RZMenuItem> item = meal->AddItem(-1);
  item->SetType('R');
  item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, "Disparue"));
  RZMealCollection meals;
  meals.AddObject(meal.Get());
  EXPECT_TRUE(ListOf(meals).empty());
}

}  // namespace
