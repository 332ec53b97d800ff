#include "host/model/RZRecipe.h"

#include "host/model/RZTags.h"

RZRecipe::RZRecipe() : RZRTCObject(kRecipe) {}

std::string RZRecipe::GetTitle() const { return ReadText(kTitleTag); }
void RZRecipe::SetTitle(const std::string& title) { WriteText(kTitleTag, title); }
int RZRecipe::GetServings() const { return static_cast<int>(ReadInteger(kServingsTag)); }
void RZRecipe::SetServings(int servings) { WriteInteger(kServingsTag, servings); }
int RZRecipe::GetIngredientLineCount() const { return CountEntries(kIngredientLineTag); }

AFXPtrLock<RZMenuItem> RZRecipe::GetIngredientLine(int i) {
  return GetChild<RZMenuItem>(kIngredientLineTag, i);
}

AFXPtrLock<RZMenuItem> RZRecipe::AddIngredientLine(int i) {
  return GetIngredientLine(InsertEntry(kIngredientLineTag, i));
}
