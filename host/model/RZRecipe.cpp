/*
 * Gives a recipe typed accessors over the tagged property list of its RZRTCObject base, and keeps
 * no state of its own. Single values go through the base's read and write helpers, which take one
 * tag each. Ingredient lines are child objects standing on positional entries, while steps are
 * bare texts at consecutive positions of one tag and are replaced as a whole.
 */
#include "host/model/RZRecipe.h"

#include "host/model/RZTags.h"

namespace {

constexpr RTCTag NutrientTag(RZNutrient nutrient) {
  switch (nutrient) {
    case RZNutrient::kCalories: return kNutrientCaloriesTag;
    case RZNutrient::kFat: return kNutrientFatTag;
    case RZNutrient::kSaturatedFat: return kNutrientSaturatedFatTag;
    case RZNutrient::kCarbohydrate: return kNutrientCarbohydrateTag;
    case RZNutrient::kSugar: return kNutrientSugarTag;
    case RZNutrient::kFibre: return kNutrientFibreTag;
    case RZNutrient::kProtein: return kNutrientProteinTag;
    case RZNutrient::kSodium: return kNutrientSodiumTag;
  }
  // Reached only by a value that no case names; it would then be read and written under tag 0.
  return 0;
}

}  // namespace

RZRecipe::RZRecipe() : RZRTCObject(kRecipe) {}

std::string RZRecipe::GetTitle() const { return ReadText(kTitleTag); }
void RZRecipe::SetTitle(const std::string& title) { WriteText(kTitleTag, title); }
int RZRecipe::GetServings() const { return static_cast<int>(ReadInteger(kServingsTag)); }
void RZRecipe::SetServings(int servings) { WriteInteger(kServingsTag, servings); }
std::string RZRecipe::GetYieldText() const { return ReadText(kYieldTextTag); }
void RZRecipe::SetYieldText(const std::string& text) { WriteText(kYieldTextTag, text); }
int RZRecipe::GetIngredientLineCount() const { return CountEntries(kIngredientLineTag); }

AFXPtrLock<RZMenuItem> RZRecipe::GetIngredientLine(int i) {
  return GetChild<RZMenuItem>(kIngredientLineTag, i);
}

AFXPtrLock<RZMenuItem> RZRecipe::AddIngredientLine(int i) {
  // InsertEntry's result is used rather than i, because i may be -1 or past the end: appending to
  // 3 lines gives position 3.
  return GetIngredientLine(InsertEntry(kIngredientLineTag, i));
}

std::vector<std::string> RZRecipe::GetSteps() const {
  std::vector<std::string> steps;
  if (const RTCPropertyList* list = GetPropertyList()) {
    const std::int32_t count = list->GetCount(kStepTag);
    for (std::int32_t i = 0; i < count; ++i) {
      steps.push_back(list->GetText(kStepTag, i));
    }
  }
  return steps;
}

void RZRecipe::SetSteps(const std::vector<std::string>& steps) {
  RTCPropertyList& list = EditPropertyList();
  // Old steps go first; otherwise replacing 5 steps with 3 would leave the last 2 behind.
  list.RemoveRange(kStepTag, 0, list.GetEndIndex(kStepTag) - 1);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    list.SetText(kStepTag, static_cast<std::int32_t>(i), steps[i]);
  }
  // Called once after the last write, so a new set of steps counts as one change.
  Changed();
}

long RZRecipe::GetPrepTime() const { return static_cast<long>(ReadInteger(kPrepTimeTag, -1)); }
void RZRecipe::SetPrepTime(long seconds) { WriteInteger(kPrepTimeTag, seconds); }
long RZRecipe::GetCookTime() const { return static_cast<long>(ReadInteger(kCookTimeTag, -1)); }
void RZRecipe::SetCookTime(long seconds) { WriteInteger(kCookTimeTag, seconds); }
// Stored on its own, not added up: setting the preparation and cooking times leaves this at -1.
long RZRecipe::GetTotalTime() const { return static_cast<long>(ReadInteger(kTotalTimeTag, -1)); }
void RZRecipe::SetTotalTime(long seconds) { WriteInteger(kTotalTimeTag, seconds); }
std::string RZRecipe::GetImageLink() const { return ReadText(kImageLinkTag); }
void RZRecipe::SetImageLink(const std::string& link) { WriteText(kImageLinkTag, link); }
std::string RZRecipe::GetSourceLink() const { return ReadText(kSourceLinkTag); }
void RZRecipe::SetSourceLink(const std::string& link) { WriteText(kSourceLinkTag, link); }

std::optional<double> RZRecipe::GetNutrient(RZNutrient nutrient) const {
  const RTCTag tag = NutrientTag(nutrient);
  // Presence decides, not the value, so a stored 0 comes back as 0 and not as nothing.
  return HasProperty(tag) ? std::optional<double>(ReadReal(tag)) : std::nullopt;
}

void RZRecipe::SetNutrient(RZNutrient nutrient, double amount) { WriteReal(NutrientTag(nutrient), amount); }

std::optional<double> RZRecipe::GetCost() const {
  return HasProperty(kCostTag) ? std::optional<double>(ReadReal(kCostTag)) : std::nullopt;
}

void RZRecipe::SetCost(double euros) { WriteReal(kCostTag, euros); }
