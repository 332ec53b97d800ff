// The scaling of recipes: the host's calculator as a table of cases, and the recipes of a
// menu as a service receives them, each carrying its two factors.
#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZCalcScalingFactors.h"
#include "host/model/RZObjectScalingFactorCalculator.h"
#include "host/rtc/RTCFormats.h"
#include "host/model/RTCRCPtr.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "servings/RZRecipeScaling.h"
#include "tests/servings/ServingsFixture.h"

namespace {

// One row of the table: the inputs of a single Calculate call and the two factors expected back.
// The -1 entries leave a number unset on the line, and the two bools replace an object by a null
// pointer.
struct FactorCase {
  const char* name;
  double menuServings;
  bool withLine;       // false: no recipe line is given
  int scaleToServe;    // -1: not set
  int portionDivisor;  // -1: not set
  bool withRecipe;     // false: no recipe is given
  int yield;           // the servings the recipe is written for
  int ingredientBasis; // -1: the recipe as a whole; else the basis of one of its lines
  double total;
  double perServing;
};

// gtest finds this by argument lookup and prints the case's name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

class ScalingFactorTest : public ServingsTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(ScalingFactorTest, TheCalculatorGivesTheTotalAndPerServingFactors) {
  const FactorCase& c = GetParam();
  AFXPtrLock<RZMenu> menu = MakeMenu("Menu", static_cast<int>(c.menuServings));
  AFXPtrLock<RZRecipe> recipe = MakeRecipe("Recette", "Recette", c.yield);
  ASSERT_TRUE(menu && recipe);
  // The line is made and given its numbers even when withLine is false. NoLineFollowsTheMenu
  // relies on this: its 9 and 9 must have no effect once the line is withheld from the call.
  AFXPtrLock<RZMenuItem> item =
      AddRecipeLine(*menu, recipe->GetPersistentReference(), c.scaleToServe, c.portionDivisor);
  // Stays null for a basis of -1, so the calculator then gets no ingredient line and answers for
  // the whole recipe.
  AFXPtrLock<RZMenuItem> line;
  if (c.ingredientBasis != -1) {
    line = recipe->AddIngredientLine(-1);
    line->SetBasis(c.ingredientBasis);
  }
  // The servings go in as an argument taken from the case; the menu is there to own the line.
  const RZCalcScalingFactors factors = RZObjectScalingFactorCalculator::Calculate(
      c.menuServings, c.withLine ? item.Get() : nullptr, c.withRecipe ? recipe.Get() : nullptr, line.Get());
  EXPECT_DOUBLE_EQ(factors.GetTotalFactor(), c.total);
  EXPECT_DOUBLE_EQ(factors.GetPerServingFactor(), c.perServing);
}

// The expected total is the servings to make over the yield, where the line's scale, if set,
// stands in for S. The per-serving factor is the servings made over the divisor, or over S if none
// is set. ScaledAndDivided: 8 / 4 = 2.0 and 8 / 2 = 4.0. With no recipe or a yield of 0 the total
// stays 1.0, and with no servings at all both factors are 1.0. PerMenuIngredientKeepsItsAmount
// leaves the total at 1.0, so an amount meant for 4 is shared by 8: 4 / 8 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ScalingFactorTest,
    ::testing::Values(
        //         name                               S  line  scale div recipe yield basis total perServing
        FactorCase{"FollowsTheMenu",                  8, true, -1,   -1, true,  4,   -1,   2.0, 1.0},
        FactorCase{"ScaledToServeEightInAMenuOfEight", 8, true, 8,   -1, true,  4,   -1,   2.0, 1.0},
        FactorCase{"ScaledAndDivided",                4, true, 8,    2,  true,  4,   -1,   2.0, 4.0},
        FactorCase{"DividedOnly",                     6, true, -1,   3,  true,  6,   -1,   1.0, 2.0},
        FactorCase{"ScaledDownForFewerPortions",      6, true, 3,    -1, true,  6,   -1,   0.5, 0.5},
        FactorCase{"NoLineFollowsTheMenu",            6, false, 9,   9,  true,  3,   -1,   2.0, 1.0},
        FactorCase{"UnknownYieldIsNotScaled",         8, true, -1,   -1, true,  0,   -1,   1.0, 1.0},
        FactorCase{"NoRecipeIsNotScaled",             8, true, 4,    2,  false, 4,   -1,   1.0, 2.0},
        FactorCase{"NoServingsAnywhere",              0, true, -1,   -1, true,  4,   -1,   1.0, 1.0},
        FactorCase{"PerServingIngredientFollows",     8, true, -1,   -1, true,  4,   0,    2.0, 1.0},
        FactorCase{"PerMenuIngredientKeepsItsAmount", 8, true, -1,   -1, true,  4,   1,    1.0, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScalingFactors, ADefaultValueScalesNothing) {
  const RZCalcScalingFactors factors;
  EXPECT_EQ(factors.GetTotalFactor(), 1.0);
  EXPECT_EQ(factors.GetPerServingFactor(), 1.0);
}

// A menu of 8 servings: a 4-serving quiche scaled to serve 8, an ingredient, a recipe line
// without a recipe, one whose recipe is gone, a text line naming a recipe, and the quiche
// again divided into 16 portions.
class RecipeScalingTest : public ServingsTest {
 protected:
  // The order of the lines fixes their indexes, 0 to 5, and the tests below address the two usable
  // quiche lines as items 0 and 5. A line added in between would shift them.
  void SetUp() override {
    ServingsTest::SetUp();
    menu_ = MakeMenu("Fête", 8);
    quiche_ = MakeRecipe("Quiche", "Quiche lorraine", 4);
    // A fatal failure here makes gtest skip the test body, so the tests can use both objects
    // without checking them again.
    ASSERT_TRUE(menu_ && quiche_);
    const RZPersistentReference quiche = quiche_->GetPersistentReference();
    AddRecipeLine(*menu_, quiche, 8);
    AFXPtrLock<RZMenuItem> ingredient = menu_->AddItem(-1);
    ingredient->SetType('I');
    // The ingredient names the same reachable quiche, so its type alone must keep it out of the
    // list.
    ingredient->SetEmbeddedRecipe(quiche);
    AddRecipeLine(*menu_, kNoReference);
    // No recipe of this name is created in the fresh store, so the reference is filled in but
    // leads nowhere.
    AddRecipeLine(*menu_, RZPersistentReference(kRecipe, "Disparue"));
    AFXPtrLock<RZMenuItem> text = menu_->AddItem(-1);
    text->SetType('T');
    text->SetEmbeddedRecipe(quiche);
    AddRecipeLine(*menu_, quiche, -1, 16);
  }

  // Reads one factor that RZAddScaledRecipes attached to a reference. The kind check is an EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  static double Factor(const RZPersistentReference& reference, RTCTag tag) {
    const RTCPropertyData data = reference.GetAuxProperty(tag);
    EXPECT_EQ(data.GetKind(), RTCDataKind::kReal);
    return data.GetReal();
  }

  AFXPtrLock<RZMenu> menu_;
  AFXPtrLock<RZRecipe> quiche_;
};

TEST_F(RecipeScalingTest, EachReachableRecipeLineGivesItsRecipeWithTheCalculatorsFactors) {
  RTCRCPtr<RZPersistentReferenceSectionList> recipes(new RZPersistentReferenceSectionList(nullptr));
  RZAddScaledRecipes(*menu_, *recipes);
  // Fatal on a wrong count, since the loop below reads positions 0 and 1.
  ASSERT_EQ(recipes->GetCount(), 2) << "only recipe lines whose recipe can be reached";
  // Here item is the index of the source line in the menu, not the position in the result. Item 0
  // is scaled to 8: 8 / 4 = 2.0 and 8 / 8 = 1.0. Item 5 follows the menu but makes 16 portions: 8
  // / 4 = 2.0 and 8 / 16 = 0.5.
  const struct {
    int item;
    double total;
    double perServing;
  } expected[] = {{0, 2.0, 1.0}, {5, 2.0, 0.5}};
  for (int i = 0; i < 2; ++i) {
    const RZPersistentReference reference = recipes->GetReferenceAt(i);
    // Must hold although the listed reference carries factors that the recipe's own reference
    // lacks.
    EXPECT_TRUE(reference.Equal(quiche_->GetPersistentReference()));
    // The factors are checked against the calculator, to show that both agree, and then against
    // fixed numbers, so that a mistake common to both still fails. The 8.0 has to match the
    // servings given to menu_ in SetUp.
    const RZCalcScalingFactors factors = RZObjectScalingFactorCalculator::Calculate(
        8.0, menu_->GetItem(expected[i].item).Get(), quiche_.Get(), nullptr);
    EXPECT_DOUBLE_EQ(Factor(reference, kRatioYield), factors.GetTotalFactor());
    EXPECT_DOUBLE_EQ(Factor(reference, kRatioServings), factors.GetPerServingFactor());
    EXPECT_DOUBLE_EQ(Factor(reference, kRatioYield), expected[i].total);
    EXPECT_DOUBLE_EQ(Factor(reference, kRatioServings), expected[i].perServing);
    // Starts at a value other than the expected 0, so the check shows that GetKeyAt really wrote
    // the key.
    std::uint32_t key = 99;
    recipes->GetKeyAt(i, key);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(recipes->GetValueAt(i), 0);
    EXPECT_EQ(recipes->GetObjectAt(i).Get(), quiche_.Get());
  }
}

// The factors belong on the list's references alone. If they were set on the recipe's or the
// line's reference, a later use in another menu would see the scaling of this one.
TEST_F(RecipeScalingTest, TheMenusOwnLinesAndTheRecipeAreLeftAsTheyWere) {
  RTCRCPtr<RZPersistentReferenceSectionList> recipes(new RZPersistentReferenceSectionList(nullptr));
  RZAddScaledRecipes(*menu_, *recipes);
  EXPECT_TRUE(quiche_->GetPersistentReference().GetAuxProperty(kRatioYield).IsEmpty());
  EXPECT_TRUE(menu_->GetItem(0)->GetEmbeddedRecipe().GetAuxProperty(kRatioYield).IsEmpty());
  EXPECT_EQ(menu_->GetItem(0)->GetScaleToServe(), 8);
  EXPECT_EQ(quiche_->GetServings(), 4);
}

// The third entry comes after the two of menu_. Its line sets no numbers of its own, so it follows
// the 2 servings of the other menu: 2 / 4 = 0.5 in total and 2 / 2 = 1.0 per serving.
TEST_F(RecipeScalingTest, MenusAddedOneAfterAnotherAppendToTheSameList) {
  AFXPtrLock<RZMenu> other = MakeMenu("Lendemain", 2);
  ASSERT_TRUE(other);
  AddRecipeLine(*other, quiche_->GetPersistentReference());
  RTCRCPtr<RZPersistentReferenceSectionList> recipes(new RZPersistentReferenceSectionList(nullptr));
  RZAddScaledRecipes(*menu_, *recipes);
  RZAddScaledRecipes(*other, *recipes);
  ASSERT_EQ(recipes->GetCount(), 3);
  EXPECT_DOUBLE_EQ(Factor(recipes->GetReferenceAt(2), kRatioYield), 0.5);
  EXPECT_DOUBLE_EQ(Factor(recipes->GetReferenceAt(2), kRatioServings), 1.0);
}

}  // namespace
