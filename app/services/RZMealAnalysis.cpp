/*
 * Works out the nutrition or the cost of collected meals and words the result. Analyse makes one
 * RZAnalysedMeal for each collected meal, then one for each recipe collected by itself; recipe
 * lines go through AddRecipe and ingredient lines through PriceOf. What has no data is named in
 * the meal's missing list and does not stop the analysis. Report then walks the results in order
 * and closes a day's total when the day changes, so meals of one day must stand next to each
 * other.
 */
#include "app/services/RZMealAnalysis.h"

#include <algorithm>
#include <cmath>

#include "app/services/RZIngredientLine.h"
#include "app/services/RZShoppingList.h"
#include "app/services/RZUnit.h"
#include "host/model/RZIngredientResolver.h"
#include "host/model/RZObjectScalingFactorCalculator.h"
#include "host/ui/text/RZDateFormat.h"

namespace {

// A negative value means "not set". A calendar date comes before a plan day, and plan days count
// from 0, so planDay 0 reads "Jour 1". With neither, the label is empty.
std::string DayLabel(long date, int planDay) {
  if (date >= 0) return RZFormatDate(date, "%A %#d %B %Y");
  if (planDay >= 0) return "Jour " + std::to_string(planDay + 1);
  return std::string();
}

std::string Euros(double euros) { return RZFormatAmount(euros) + " €"; }

// The divisor is 1 for a total or the number of servings for one person's share. Rounding comes
// after the division: 1250 for 4 servings is 312.5, given as 313. Going through kAllNutrients
// keeps the same order on each line, and nutrients without a figure are left out.
std::string Describe(const std::map<RZNutrient, double>& nutrition, double divisor) {
  std::string text;
  for (RZNutrient nutrient : kAllNutrients) {
    const auto found = nutrition.find(nutrient);
    if (found == nutrition.end()) continue;
    const RZNutrientInfo info = RZDescribeNutrient(nutrient);
    text += (text.empty() ? "" : ", ") + std::string(info.name) + " " +
            RZFormatAmount(std::round(found->second / divisor)) + " " + info.unit;
  }
  return text.empty() ? std::string("aucune donnée") : text;
}

void AddTo(std::map<RZNutrient, double>& into, const std::map<RZNutrient, double>& what) {
  for (const auto& [nutrient, amount] : what) into[nutrient] += amount;
}

}  // namespace

// Leaves euros untouched when it returns false, which happens for an unknown ingredient, one
// without a price, a priced quantity of zero or less, or units that do not convert.
bool RZMealAnalysis::PriceOf(const std::string& name, int link, double amount, const std::string& unitText,
                             double& euros) {
  AFXPtrLock<RZIngredientItem> ingredient;
  if (!RZIngredientResolver::ResolveToRealIngredient(name, link, ingredient)) return false;
  double price = 0;
  double priced = 0;
  std::string pricedUnitText;
  if (!ingredient->GetPrice(price, priced, pricedUnitText) || priced <= 0) return false;
  const RZUnit unit = RZUnitTable::Resolve(unitText);
  const RZUnit pricedUnit = RZUnitTable::Resolve(pricedUnitText);
  // Only quantities that convert to the priced one.
  if (RZUnitTable::SumKey(unit) != RZUnitTable::SumKey(pricedUnit)) return false;
  // Both quantities are brought to the base unit before dividing. With grams as the base, 0.2 kg
  // of something at 3 € for 500 g costs 3 * 200 / 500 = 1.20 €.
  euros = price * (amount * unit.toBase) / (priced * pricedUnit.toBase);
  return true;
}

// Nutrition uses madeFor, as nutrients are stated per serving; cost uses factor, as a cost is
// stated for the whole recipe. Each kind ignores the other number.
void RZMealAnalysis::AddRecipe(RZAnalysedMeal& meal, RZRecipe& recipe, double madeFor, double factor, Kind kind) {
  if (kind == Kind::kNutrition) {
    bool any = false;
    for (RZNutrient nutrient : kAllNutrients) {
      if (std::optional<double> perServing = recipe.GetNutrient(nutrient)) {
        meal.nutrition[nutrient] += *perServing * madeFor;
        any = true;
      }
    }
    // A recipe is named as missing only when it states no nutrient at all; with some of them,
    // those count and the gaps are not reported.
    if (!any) meal.missing.push_back(recipe.GetTitle());
    return;
  }
  // The recipe's own cost wins over its ingredients' prices: 8 € at a factor of 1.5 adds 12 €.
  if (std::optional<double> cost = recipe.GetCost()) {
    meal.cost += *cost * factor;
    return;
  }
  // Without a cost of its own, a recipe costs what its ingredients cost, when all have a price.
  // Lines without an amount (salt, pepper) count for nothing.
  double sum = 0;
  bool priced = false;
  const int count = recipe.GetIngredientLineCount();
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> line = recipe.GetIngredientLine(i);
    if (line->GetAmount() <= 0) continue;
    double euros = 0;
    if (!PriceOf(line->GetText(), line->GetIngredientLink(), line->GetAmount() * factor, line->GetUnit(), euros)) {
      // One ingredient without a price rules out the whole recipe. The sum is kept apart until the
      // end, so no partial cost reaches the meal, and it is the recipe that gets named, not the
      // ingredient.
      meal.missing.push_back(recipe.GetTitle());
      return;
    }
    sum += euros;
    priced = true;
  }
  // No line had an amount, so the sum of 0 would pass for a free recipe.
  if (!priced) {
    meal.missing.push_back(recipe.GetTitle());
    return;
  }
  meal.cost += sum;
}

std::vector<RZAnalysedMeal> RZMealAnalysis::Analyse(RZMealCollection& meals, Kind kind) {
  std::vector<RZAnalysedMeal> analysed;
  for (const RZCollectedMeal& collected : meals.GetMeals()) {
    RZMenu& menu = *collected.menu;
    RZAnalysedMeal meal;
    meal.date = collected.date;
    meal.planDay = collected.planDay;
    meal.title = menu.GetTitle();
    meal.servings = menu.GetServings();
    for (const AFXPtrLock<RZMenuItem>& line : collected.lines) {
      if (line->GetType() == kRecipeLine) {
        RZRecipe* recipe = meals.FindRecipe(*line);
        if (recipe == nullptr) {
          // With no recipe to take a title from, the line's own text is named.
          meal.missing.push_back(line->GetText());
          continue;
        }
        const RZCalcScalingFactors factors =
            RZObjectScalingFactorCalculator::Calculate(menu.GetServings(), line.Get(), recipe, nullptr);
        // The servings the recipe is made for: its own, scaled; the meal's when it states none.
        const double madeFor = recipe->GetServings() > 0 ? recipe->GetServings() * factors.GetTotalFactor()
                                                         : std::max(1, menu.GetServings());
        // A recipe for 4 servings with a factor of 1.5 is made for 6. One that states no servings
        // counts as made for the meal's, and at least for one.
        AddRecipe(meal, *recipe, madeFor, factors.GetTotalFactor(), kind);
      } else if (line->GetType() == kIngredientLine && !line->GetText().empty()) {
        double euros = 0;
        const RZIngredientLine written = RZIngredientLine::Parse(line->GetText());
        // An amount set on the line means its text is just the name. Otherwise the text is parsed:
        // "200 g de farine" gives 200, "g" and "farine".
        const bool typed = line->GetAmount() > 0;
        const std::string name = typed ? line->GetText() : written.name;
        const double amount = typed ? line->GetAmount() : written.amount.value_or(0);
        const std::string unit = typed ? line->GetUnit() : written.unit;
        // In a nutrition analysis an ingredient line always ends up in missing, as only recipes
        // bring nutrients here.
        if (kind == Kind::kCost && amount > 0 && PriceOf(name, line->GetIngredientLink(), amount, unit, euros)) {
          meal.cost += euros;
        } else {
          meal.missing.push_back(name);
        }
      }
    }
    analysed.push_back(std::move(meal));
  }
  // A recipe by itself is taken as written, with a factor of 1. Its date and planDay stay at -1,
  // so Report gives it no day label.
  for (const AFXPtrLock<RZRecipe>& recipe : meals.GetRecipes()) {
    RZAnalysedMeal alone;
    alone.title = recipe->GetTitle();
    alone.servings = recipe->GetServings();
    AddRecipe(alone, *recipe, std::max(1, recipe->GetServings()), 1.0, kind);
    analysed.push_back(std::move(alone));
  }
  return analysed;
}

std::vector<std::string> RZMealAnalysis::Report(const std::vector<RZAnalysedMeal>& meals, Kind kind) {
  std::vector<std::string> lines;
  std::vector<std::string> missing;
  std::map<RZNutrient, double> dayNutrition;
  double dayCost = 0;
  int dayMeals = 0;
  const auto closeDay = [&](const RZAnalysedMeal& last) {
    // A day with a single meal gets no total, which would only repeat the meal's line. The sums
    // are reset in either case, ready for the next day.
    if (dayMeals > 1) {
      const std::string label = "Total du " + DayLabel(last.date, last.planDay) + " : ";
      lines.push_back(label + (kind == Kind::kNutrition ? Describe(dayNutrition, 1) : Euros(dayCost)));
    }
    dayNutrition.clear();
    dayCost = 0;
    dayMeals = 0;
  };
  for (std::size_t i = 0; i < meals.size(); ++i) {
    const RZAnalysedMeal& meal = meals[i];
    const std::string day = DayLabel(meal.date, meal.planDay);
    const std::string name = (day.empty() ? "" : day + ", ") + (meal.title.empty() ? "repas" : meal.title);
    // At least 1, because the share per person divides by it.
    const int servings = std::max(1, meal.servings);
    if (kind == Kind::kNutrition) {
      lines.push_back(name + " : " + Describe(meal.nutrition, 1) + " (par personne : " +
                      Describe(meal.nutrition, servings) + ")");
      AddTo(dayNutrition, meal.nutrition);
    } else {
      lines.push_back(name + " : " + Euros(meal.cost) + " (par personne : " + Euros(meal.cost / servings) + ")");
      dayCost += meal.cost;
    }
    ++dayMeals;
    for (const std::string& what : meal.missing) {
      // Each name is listed once for the whole report, in the order of first appearance.
      if (std::find(missing.begin(), missing.end(), what) == missing.end()) missing.push_back(what);
    }
    // The test for the last meal comes first and keeps meals[i + 1] within the vector. Meals with
    // neither date nor plan day each close at once; otherwise their equal values of -1 would add
    // them up as one day.
    const bool lastOfDay = i + 1 == meals.size() || meals[i + 1].date != meal.date || meals[i + 1].planDay != meal.planDay ||
                           (meal.date < 0 && meal.planDay < 0);
    if (lastOfDay) closeDay(meal);
  }
  if (!missing.empty()) {
    std::string text = "Sans données : ";
    for (std::size_t i = 0; i < missing.size(); ++i) text += (i ? ", " : "") + missing[i];
    lines.push_back(text);
  }
  return lines;
}
