// A recipe's fields survive the store, and those never set read as unknown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZIngredientList.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "tests/host/model/ModelFixture.h"

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class RecipeTest : public ModelFixture {};

TEST_F(RecipeTest, EveryFieldReadsBackAfterTheStoreIsOpenedAgain) {
  {
    // The lock keeps the recipe alive, and the plain pointer taken from it is good only inside
    // this block. Ending the block before the store is opened again forces OpenDoc to read the
    // stored recipe.
    AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kRecipe, "Tarte", "Mes recettes", 1);
    auto* recipe = dynamic_cast<RZRecipe*>(made.Get());
    ASSERT_NE(recipe, nullptr);
    recipe->SetTitle("Tarte aux pommes");
    recipe->SetServings(6);
    recipe->SetYieldText("1 tarte de 24 cm");
    AFXPtrLock<RZMenuItem> line = recipe->AddIngredientLine(-1);
    line->SetText("pommes");
    line->SetAmount(4);
    recipe->SetSteps({"La pâte", "Étaler.", "Cuire 30 minutes."});
    recipe->SetPrepTime(900);
    recipe->SetCookTime(1800);
    // The total equals 900 + 1800, but it is set and read back as a field of its own.
    recipe->SetTotalTime(2700);
    recipe->SetImageLink("https://exemple.test/tarte.jpg");
    recipe->SetSourceLink("https://exemple.test/tarte");
    recipe->SetNutrient(RZNutrient::kCalories, 260);
    recipe->SetNutrient(RZNutrient::kSodium, 120);
    recipe->SetCost(4.5);
    ASSERT_EQ(recipe->Commit(0), 1);
  }
  OpenStore();
  AFXPtrLock<RZRTCObject> opened = RZObjectFactory::Instance().OpenDoc(kRecipe, "Tarte");
  auto* recipe = dynamic_cast<RZRecipe*>(opened.Get());
  ASSERT_NE(recipe, nullptr);
  EXPECT_EQ(recipe->GetTitle(), "Tarte aux pommes");
  EXPECT_EQ(recipe->GetServings(), 6);
  EXPECT_EQ(recipe->GetYieldText(), "1 tarte de 24 cm");
  // Asserted and not just expected, because the next line reads the ingredient at position 0.
  ASSERT_EQ(recipe->GetIngredientLineCount(), 1);
  EXPECT_EQ(recipe->GetIngredientLine(0)->GetText(), "pommes");
  EXPECT_EQ(recipe->GetSteps(), (std::vector<std::string>{"La pâte", "Étaler.", "Cuire 30 minutes."}));
  EXPECT_EQ(recipe->GetPrepTime(), 900);
  EXPECT_EQ(recipe->GetCookTime(), 1800);
  EXPECT_EQ(recipe->GetTotalTime(), 2700);
  EXPECT_EQ(recipe->GetImageLink(), "https://exemple.test/tarte.jpg");
  EXPECT_EQ(recipe->GetSourceLink(), "https://exemple.test/tarte");
  // Nutrients come back as optional values, so this comparison also fails when the value is
  // missing.
  EXPECT_EQ(recipe->GetNutrient(RZNutrient::kCalories), 260);
  EXPECT_EQ(recipe->GetNutrient(RZNutrient::kSodium), 120);
  // Fat was never set and has no value, which keeps unknown apart from a true 0.
  EXPECT_FALSE(recipe->GetNutrient(RZNutrient::kFat).has_value());
  // 4.5 has an exact binary form, so comparing with == is sound.
  EXPECT_EQ(recipe->GetCost(), 4.5);
}

TEST_F(RecipeTest, FewerStepsReplaceMoreAndUnsetFieldsAreUnknown) {
  AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kRecipe, "Pain", "Mes recettes", 1);
  auto* recipe = dynamic_cast<RZRecipe*>(made.Get());
  ASSERT_NE(recipe, nullptr);
  // Unknown takes two forms: -1 for a time, and an optional without a value for the cost.
  EXPECT_EQ(recipe->GetPrepTime(), -1);
  EXPECT_FALSE(recipe->GetCost().has_value());
  EXPECT_TRUE(recipe->GetSteps().empty());
  recipe->SetSteps({"Pétrir.", "Laisser lever.", "Cuire."});
  // SetSteps replaces the whole list. Going from three steps to one must also remove the two old
  // entries behind it, or they would be read back as steps.
  recipe->SetSteps({"Acheter."});
  EXPECT_EQ(recipe->GetSteps(), (std::vector<std::string>{"Acheter."}));
}

TEST_F(RecipeTest, AnIngredientsPriceIsKeptForItsAmountAndUnit) {
  AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kIngrList, "Ingrédients", "Ingrédients", 1);
  auto* list = dynamic_cast<RZIngredientList*>(made.Get());
  ASSERT_NE(list, nullptr);
  // The lock on the item is kept because both the missing and the stored price are read through
  // it.
  AFXPtrLock<RZIngredientItem> apples = list->AddItem("pommes");
  double euros = 0;
  double amount = 0;
  std::string unit;
  // Without a price GetPrice returns false, so a caller must look at the result before using the
  // three arguments.
  EXPECT_FALSE(apples->GetPrice(euros, amount, unit));
  // A price means little without its quantity, so 2.4 is kept together with the 1 kg it applies
  // to.
  apples->SetPrice(2.4, 1, "kg");
  ASSERT_TRUE(apples->GetPrice(euros, amount, unit));
  // No arithmetic is done on the price, so the very same double must come back and == is enough.
  EXPECT_EQ(euros, 2.4);
  EXPECT_EQ(amount, 1);
  EXPECT_EQ(unit, "kg");
}

}  // namespace
