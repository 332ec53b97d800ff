// Summing what to buy: by ingredient, converting within a dimension.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/services/RZShoppingList.h"

namespace {

// One call to RZShoppingList::Add; an amount of 0 stands for an ingredient without a quantity.
struct Added {
  const char* name;
  double amount;
  const char* unit;
};

struct SumCase {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* label;
  std::vector<Added> added;
  std::vector<std::string> lines;  // as described
};

// GoogleTest finds this by argument-dependent lookup and prints the label rather than the bytes of
// the struct.
void PrintTo(const SumCase& c, std::ostream* out) { *out << c.label; }

class ShoppingListSumTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(ShoppingListSumTest, GathersAndConverts) {
  RZShoppingList list;
  for (const Added& a : GetParam().added) {
    list.Add(a.name, a.amount, a.unit);
  }
  std::vector<std::string> described;
  for (const RZShoppingLine& line : list.GetLines()) {
    described.push_back(line.Describe());
  }
  // The order counts as well: "poivre" is expected before "sel" although it is added after it.
  EXPECT_EQ(described, GetParam().lines);
}

// Some sums worked out: 600 g + 0.5 kg = 1100 g, shown as 1,1 kg; 75 cl + 0.5 l = 1250 ml, shown
// as 1,25 l, while 750 ml stays 75 cl. Three "c. à café" make one "c. à soupe", so 1 + 3 gives 2.
// Beside millilitres a tablespoon counts as 15 ml: 2 x 15 + 100 = 130 ml. Half a pound and 8 oz
// make 1 lb.
INSTANTIATE_TEST_SUITE_P(
    Sums, ShoppingListSumTest,
    ::testing::Values(
        SumCase{"GramsBecomeKilograms", {{"farine", 600, "g"}, {"Farine", 0.5, "kg"}}, {"1,1 kg farine"}},
        SumCase{"GramsStayGrams", {{"sucre", 150, "g"}, {"sucre", 100, "grammes"}}, {"250 g sucre"}},
        SumCase{"CentilitresAndMillilitres", {{"lait", 25, "cl"}, {"lait", 500, "ml"}}, {"75 cl lait"}},
        SumCase{"LitresFromAThousand", {{"lait", 75, "cl"}, {"lait", 0.5, "l"}}, {"1,25 l lait"}},
        SumCase{"SpoonsAddUp", {{"huile", 1, "c. à soupe"}, {"huile", 3, "c. à café"}}, {"2 c. à soupe huile"}},
        SumCase{"SpoonsWithMetricGoMetric", {{"huile", 2, "tbsp"}, {"huile", 100, "ml"}}, {"130 ml huile"}},
        SumCase{"MassAndVolumeApart", {{"beurre", 100, "g"}, {"beurre", 2, "c. à soupe"}},
                {"100 g beurre", "2 c. à soupe beurre"}},
        SumCase{"CountedUnitsBySingular", {{"ail", 2, "gousses"}, {"ail", 1, "gousse"}}, {"3 gousses ail"}},
        SumCase{"PiecesAddUp", {{"œufs", 2, ""}, {"Œufs", 3, ""}}, {"5 œufs"}},
        SumCase{"AccentsAndCaseMeetInOneName", {{"crème", 10, "cl"}, {"Creme", 10, "cl"}}, {"20 cl crème"}},
        SumCase{"WithoutAmountKeptOnce", {{"sel", 0, ""}, {"Sel", 0, ""}, {"poivre", 0, ""}}, {"poivre", "sel"}},
        SumCase{"WithAndWithoutAmount", {{"persil", 0, ""}, {"persil", 1, "botte"}}, {"1 botte persil", "persil"}},
        SumCase{"ImperialStaysImperial", {{"butter", 0.5, "lb"}, {"butter", 8, "oz"}}, {"1 lb butter"}}),
    [](const ::testing::TestParamInfo<SumCase>& info) { return std::string(info.param.label); });

// Both outputs list the same lines and differ only in the heading mark and the checkbox; an amount
// of 0 prints the name alone.
TEST(ShoppingListText, MarkdownIsAChecklistUnderItsTitle) {
  RZShoppingList list;
  list.Add("farine", 200, "g");
  list.Add("sel", 0, "");
  EXPECT_EQ(list.ToMarkdown("Courses"), "# Courses\n\n- [ ] 200 g farine\n- [ ] sel\n");
  EXPECT_EQ(list.ToText("Courses"), "Courses\n\n- 200 g farine\n- sel\n");
}

TEST(ShoppingListText, AmountsReadAsFrenchWritesThem) {
  EXPECT_EQ(RZFormatAmount(1.5), "1,5");
  EXPECT_EQ(RZFormatAmount(2), "2");
  EXPECT_EQ(RZFormatAmount(1.0 / 3), "0,33");
  EXPECT_EQ(RZFormatAmount(0.999), "1");
}

}  // namespace
