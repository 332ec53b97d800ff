/*
 * Shows a nutrition or cost analysis in a modal window, the kind given at construction choosing
 * both the caption and the calculation. Perform covers the meals of the whole subject; Invoke
 * answers for a single ingredient line, and falls back on Perform when it is given none.
 */
#include "app/services/RZAnalysisService.h"

#include "app/services/RZLinesDlg.h"
#include "host/model/RZIngredientResolver.h"
#include "host/model/RZNutritionAnalysisParams.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCPropertyList.h"
#include "host/ui/AFXMessageBoxWnd.h"

namespace {

constexpr const char* kNothingToAnalyze = "Nothing to analyze!";

const char* Caption(RZMealAnalysis::Kind kind) {
  return kind == RZMealAnalysis::Kind::kNutrition ? "Analyse nutritionnelle" : "Analyse des coûts";
}

}  // namespace

int RZAnalysisService::Perform(int /*b*/) {
  RZMealCollection meals;
  // A subject that is not an RZObject arrives here as null; the emptiness test below decides
  // whether there is anything to show.
  meals.AddSubject(dynamic_cast<RZObject*>(GetSubject()));
  if (meals.IsEmpty()) {
    AfxMessageBox(kNothingToAnalyze);
    // 0 means nothing was shown for analysis; 1 is returned once the window closes, however it was
    // closed.
    return 0;
  }
  RZLinesDlg window(Caption(kind_), RZMealAnalysis::Report(RZMealAnalysis::Analyse(meals, kind_), kind_), window_);
  window.DoModal();
  return 1;
}

int RZAnalysisService::Invoke(void* params, int b) {
  // The cast checks nothing: a caller must pass RZNutritionAnalysisParams or null.
  const auto* line = static_cast<const RZNutritionAnalysisParams*>(params);
  if (line == nullptr || line->data == nullptr) {
    return Perform(b);
  }
  const std::string name = line->data->GetText(kTextTag);
  AFXPtrLock<RZIngredientItem> ingredient;
  // `ingredient` is dereferenced below only when this is true; otherwise the text uses the name
  // from the line itself.
  const bool known = RZIngredientResolver::ResolveToRealIngredient(
      name, static_cast<int>(line->data->GetInteger(kIngredientLinkTag)), ingredient);
  // The ingredient list keeps no nutrition of its own: the line can only be found or not.
  const std::string text = known ? "« " + ingredient->GetDescription() + " » (" + std::to_string(line->servings) +
                                       " portions) : la liste des ingrédients n'a pas de données nutritionnelles"
                                 : "« " + name + " » n'est pas dans la liste des ingrédients";
  RZLinesDlg window(Caption(kind_), {text}, window_);
  window.DoModal();
  return 1;
}
