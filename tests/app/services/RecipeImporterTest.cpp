// Reading schema.org recipes from the files recipe sites publish, and refusing the rest.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/services/RZRecipeImporter.h"

namespace {

// Feeds JSON-LD and HTML texts to the importer and compares the recipes it returns, or the reason
// it gives for refusing. Accepted inputs go through this helper, which reports a failed status and
// hands back whatever was read. It uses EXPECT because ASSERT cannot be used in a function that
// returns a value, so callers check the size of the list before they index it. Refused inputs form
// a table of cases run by one parameterized test, with helpers that build the oversized ones.
std::vector<RZImportedRecipe> ReadOk(const std::string& bytes) {
  std::vector<RZImportedRecipe> recipes;
  const RTCStatus status = RZRecipeImporter::Read(bytes, recipes);
  EXPECT_TRUE(status.ok()) << status.message();
  return recipes;
}

TEST(RecipeImporter, ReadsEveryFieldOfAJsonLdRecipe) {
  const std::vector<RZImportedRecipe> recipes = ReadOk(R"({
    "@context": "https://schema.org", "@type": "Recipe", "name": "Soupe &amp; croûtons",
    "recipeYield": ["4", "4 bols"], "prepTime": "PT15M", "cookTime": "PT1H", "totalTime": "PT1H15M",
    "image": [{"@type": "ImageObject", "url": "https://exemple.test/soupe.jpg"}],
    "url": "https://exemple.test/soupe",
    "recipeIngredient": ["1 1/2 kg de potiron", "½ c. à café de cumin", "sel"],
    "recipeInstructions": [{"@type": "HowToStep", "text": "Couper le potiron."}, "Cuire <b>30</b> minutes."],
    "nutrition": {"@type": "NutritionInformation", "calories": "180 kcal", "fatContent": "6,5 g",
                  "sodiumContent": "0.4 g"},
    "estimatedCost": {"@type": "MonetaryAmount", "currency": "EUR", "value": "6.50"}})");
  ASSERT_EQ(recipes.size(), 1u);
  const RZImportedRecipe& r = recipes[0];
  EXPECT_EQ(r.title, "Soupe & croûtons");
  // The yield is a list of two: the number of servings comes out as 4, while the fuller "4 bols"
  // is kept as the text.
  EXPECT_EQ(r.servings, 4);
  EXPECT_EQ(r.yieldText, "4 bols");
  // Durations are turned into seconds: PT15M is 15 * 60 = 900, and PT1H15M is 3600 + 900 = 4500.
  EXPECT_EQ(r.prepTime, 900);
  EXPECT_EQ(r.cookTime, 3600);
  EXPECT_EQ(r.totalTime, 4500);
  EXPECT_EQ(r.imageLink, "https://exemple.test/soupe.jpg");
  EXPECT_EQ(r.sourceLink, "https://exemple.test/soupe");
  ASSERT_EQ(r.ingredients.size(), 3u);
  // A whole number followed by a fraction is added up, 1 + 1/2 = 1.5, and the single character ½
  // gives 0.5. An ingredient without a number, such as "sel", has no amount at all, which differs
  // from zero.
  EXPECT_EQ(*r.ingredients[0].amount, 1.5);
  EXPECT_EQ(r.ingredients[0].unit, "kg");
  EXPECT_EQ(r.ingredients[0].name, "potiron");
  EXPECT_EQ(*r.ingredients[1].amount, 0.5);
  EXPECT_FALSE(r.ingredients[2].amount.has_value());
  // Step objects and plain strings may be mixed in one list, and the markup inside a step is
  // dropped.
  EXPECT_EQ(r.steps, (std::vector<std::string>{"Couper le potiron.", "Cuire 30 minutes."}));
  EXPECT_EQ(r.nutrition.at(RZNutrient::kCalories), 180);
  // The decimal comma is accepted as well as the point. Sodium is kept in milligrams, so 0.4 g
  // becomes 400.
  EXPECT_EQ(r.nutrition.at(RZNutrient::kFat), 6.5);
  EXPECT_EQ(r.nutrition.at(RZNutrient::kSodium), 400);
  EXPECT_EQ(r.cost, 6.5);
}

TEST(RecipeImporter, FindsRecipesInAGraphWithArraysOfTypesAndSections) {
  const std::vector<RZImportedRecipe> recipes = ReadOk(R"([{"@context": "https://schema.org", "@graph": [
    {"@type": "WebPage", "name": "Accueil"},
    {"@type": ["Recipe", "NewsArticle"], "name": "Galettes", "recipeYield": 6,
     "recipeInstructions": [
       {"@type": "HowToSection", "name": "La pâte", "itemListElement": [{"@type": "HowToStep", "text": "Mélanger."}]},
       {"@type": "HowToSection", "name": "La cuisson", "itemListElement": [{"@type": "HowToStep", "name": "Cuire."}]}]},
    {"@type": "Recipe", "name": "Cidre chaud", "recipeInstructions": "Chauffer.\nServir."}]}])");
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(recipes[0].title, "Galettes");
  EXPECT_EQ(recipes[0].servings, 6);
  // A section's name becomes a step ahead of the section's own steps, and a step that has no text
  // gives its name instead.
  EXPECT_EQ(recipes[0].steps, (std::vector<std::string>{"La pâte", "Mélanger.", "La cuisson", "Cuire."}));
  // The \n in the raw string is a JSON escape, so the importer gets one text with a line break and
  // splits it into two steps.
  EXPECT_EQ(recipes[1].steps, (std::vector<std::string>{"Chauffer.", "Servir."}));
}

TEST(RecipeImporter, ReadsTheJsonLdBlocksOfAnHtmlPage) {
  // Script types are matched without regard to case, and the script with no JSON-LD type is passed
  // over even though it spells out a recipe. The broken block does not spoil the page, because
  // another block gives a recipe.
  const std::vector<RZImportedRecipe> recipes = ReadOk(
      "<!DOCTYPE html><html><head><title>x</title>"
      "<script type=\"application/ld+json\">{\"@type\": \"Organization\", \"name\": \"Site\"}</script>"
      "<script>var recipe = {\"@type\": \"Recipe\", \"name\": \"Pas celle-ci\"};</script>"
      "<script type=\"Application/LD+JSON\">{\"@type\": \"Recipe\", \"name\": \"Tarte\"}</script>"
      "<script type=\"application/ld+json\">{ broken</script>"
      "</head><body><p>Recette</p></body></html>");
  ASSERT_EQ(recipes.size(), 1u);
  EXPECT_EQ(recipes[0].title, "Tarte");
}

struct RefusedCase {
  const char* label;
  std::string bytes;
  const char* reason;  // a part of the message
};

// GoogleTest calls this to describe a parameter; without it a failure would show the raw bytes of
// the structure instead of the label.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }

class RecipeImporterRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RecipeImporterRefusal, RefusesWithItsReasonAndGivesNothing) {
  // The list starts with one entry so that a refusal which cleared it or added to it would show in
  // the size checked at the end.
  std::vector<RZImportedRecipe> recipes(1);
  const RTCStatus status = RZRecipeImporter::Read(GetParam().bytes, recipes);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(GetParam().reason), std::string::npos) << status.message();
  EXPECT_EQ(recipes.size(), 1u) << "the caller's list is left as it was";
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::string ManyRecipes(std::size_t count) {
  std::string out = "[";
  // The comma goes before each recipe but the first, so a count of 2 gives [{...},{...}]. Wrapping
  // the separator in std::string is what lets + join it to a literal.
  for (std::size_t i = 0; i < count; ++i) out += std::string(i ? "," : "") + R"({"@type":"Recipe","name":"r"})";
  return out + "]";
}

// The size and recipe-count cases go just one past the importer's constants, and the ingredient
// case holds 600 + 1 entries. In the UTF-8 case, \xC3 announces a second byte that \x28 cannot be.
// The labels also serve as test names, so they must stay unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RecipeImporterRefusal,
    ::testing::Values(
        RefusedCase{"MalformedJson", R"({"@type": "Recipe", "name": )", "JSON mal formé"},
        RefusedCase{"InvalidUtf8", "{\"@type\": \"Recipe\", \"name\": \"\xC3\x28\"}", "JSON mal formé"},
        RefusedCase{"NoRecipe", R"({"@type": "Organization", "name": "Site"})", "aucune recette"},
        RefusedCase{"RecipeWithoutName", R"({"@type": "Recipe", "recipeYield": 2})", "pas de nom"},
        RefusedCase{"DeepJson", Repeated("[", 100000) + Repeated("]", 100000), "trop imbriqué"},
        RefusedCase{"DeepHtml", Repeated("<div>", 200000), "trop imbriquée"},
        RefusedCase{"TooLarge", std::string(RZRecipeImporter::kMaxFileBytes + 1, ' '), "trop grand"},
        RefusedCase{"TooManyRecipes", ManyRecipes(RZRecipeImporter::kMaxRecipes + 1), "trop de recettes"},
        RefusedCase{"TooManyIngredients",
                    R"({"@type":"Recipe","name":"r","recipeIngredient":[)" + Repeated("\"sel\",", 600) + "\"sel\"]}",
                    "trop d'ingrédients"},
        RefusedCase{"OnlyABrokenBlockInAPage",
                    "<html><script type=\"application/ld+json\">{\"@type\":</script></html>", "bloc JSON-LD refusé"},
        RefusedCase{"PageWithoutBlocks", "<html><body>Bonjour</body></html>", "aucune recette"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

TEST(RecipeImporter, LongTextsAreCutToTheBound) {
  // Each letter takes one byte, so the title's size in bytes equals its number of characters and
  // can be compared with the bound directly.
  const std::vector<RZImportedRecipe> recipes =
      ReadOk(R"({"@type":"Recipe","name":")" + std::string(20000, 'a') + "\"}");
  ASSERT_EQ(recipes.size(), 1u);
  EXPECT_EQ(recipes[0].title.size(), RZRecipeImporter::kMaxTextChars);
}

}  // namespace
