// Ingredient lines as recipes write them, split into amount, unit and name.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/services/RZIngredientLine.h"

namespace {

// A table of ingredient lines, French and English, is run through RZIngredientLine::Parse, and
// each is checked for its amount, its normalised unit and the name left over. An empty optional
// stands for a line without an amount, which is distinct from an amount of zero. Adding a case
// means adding one row to the table.
struct LineCase {
  const char* label;
  const char* text;
  std::optional<double> amount;
  const char* unit;
  const char* name;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside LineCase; failures
// then show the line's text.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.text; }

class IngredientLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(IngredientLineTest, SplitsAmountUnitAndName) {
  const LineCase& c = GetParam();
  const RZIngredientLine line = RZIngredientLine::Parse(c.text);
  // Stops the case on a mismatch, so the amount below is never read from an empty optional.
  ASSERT_EQ(line.amount.has_value(), c.amount.has_value()) << c.text;
  if (c.amount) {
    EXPECT_NEAR(*line.amount, *c.amount, 1e-9) << c.text;
  }
  EXPECT_EQ(line.unit, c.unit) << c.text;
  EXPECT_EQ(line.name, c.name) << c.text;
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores, which the texts do not. Ranges take the larger end: "4-6 tomates" gives 6. A
// counted unit with nothing after it is the name, so "2 gousses" has no unit. An eleven-digit
// number is no amount and the whole line stays the name, while "1/0 tasse" keeps the 1 and leaves
// "/0 tasse" as the name.
INSTANTIATE_TEST_SUITE_P(
    Lines, IngredientLineTest,
    ::testing::Values(
        LineCase{"WholeNumberAndWordUnit", "200 grammes de farine", 200, "g", "farine"},
        LineCase{"UnitStuckToNumber", "200g de sucre", 200, "g", "sucre"},
        LineCase{"DecimalComma", "1,5 kg de pommes de terre", 1.5, "kg", "pommes de terre"},
        LineCase{"DecimalPoint", "0.5 l lait", 0.5, "l", "lait"},
        LineCase{"MixedFraction", "1 1/2 tasse de farine", 1.5, "tasse", "farine"},
        LineCase{"PlainFraction", "3/4 cup sugar", 0.75, "tasse", "sugar"},
        LineCase{"VulgarFraction", "½ lb butter", 0.5, "lb", "butter"},
        LineCase{"WholeAndVulgarStuck", "1½ c. à café de sel", 1.5, "c. à café", "sel"},
        LineCase{"WholeAndVulgarApart", "2 ¼ cups flour", 2.25, "tasse", "flour"},
        LineCase{"FrenchSpoonWords", "2 cuillères à soupe d'huile d'olive", 2, "c. à soupe", "huile d'olive"},
        LineCase{"FrenchSpoonAbbreviation", "1 c.à.s. de miel", 1, "c. à soupe", "miel"},
        LineCase{"EnglishSpoon", "2 Tbsp olive oil", 2, "c. à soupe", "olive oil"},
        LineCase{"Teaspoons", "3 teaspoons baking powder", 3, "c. à café", "baking powder"},
        LineCase{"Centilitres", "25 cl de crème", 25, "cl", "crème"},
        LineCase{"CountedUnitWithName", "2 gousses d'ail", 2, "gousses", "ail"},
        LineCase{"CountedUnitEnglish", "3 cloves garlic", 3, "cloves", "garlic"},
        LineCase{"CountWithoutUnit", "3 œufs", 3, "", "œufs"},
        LineCase{"RangeTakesTheLargerEnd", "2 à 3 carottes", 3, "", "carottes"},
        LineCase{"RangeWithDash", "4-6 tomates", 6, "", "tomates"},
        LineCase{"NoAmount", "sel et poivre", std::nullopt, "", "sel et poivre"},
        LineCase{"CountedUnitAloneIsAName", "2 gousses", 2, "", "gousses"},
        LineCase{"HugeNumberIsNoAmount", "12345678901 g de riz", std::nullopt, "", "12345678901 g de riz"},
        LineCase{"ZeroDenominatorMakesNoInfiniteAmount", "1/0 tasse", 1, "", "/0 tasse"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.label); });

}  // namespace
