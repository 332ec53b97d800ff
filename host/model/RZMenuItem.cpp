/*
 * Maps the values of a menu line to tagged properties, each optional, with a default that stands
 * for "not set". Clearing a value removes its property, so the getter falls back to that default.
 * Kind and text can also be read straight from a property list, and the object getters use those
 * same static readers, so both ways give the same answer.
 */
#include "host/model/RZMenuItem.h"

#include "host/model/RZTags.h"

RZMenuItem::RZMenuItem(RZRTCObject* parent, RTCTag entryTag, std::int32_t position)
    : RZRTCObject(kMenuItem, parent, entryTag, position) {}

char RZMenuItem::GetType() const { return GetType(GetPropertyList()); }
void RZMenuItem::SetType(char type) { WriteInteger(kItemTypeTag, type); }
std::string RZMenuItem::GetText() const { return GetText(GetPropertyList()); }
void RZMenuItem::SetText(const std::string& text) { WriteText(kTextTag, text); }

char RZMenuItem::GetType(const RTCPropertyList* item) {
  return item != nullptr ? static_cast<char>(item->GetInteger(kItemTypeTag, 0)) : 0;
}

const std::string& RZMenuItem::GetText(const RTCPropertyList* item) {
  // The result is a reference, so the empty text must outlive the call. A reference to a stored
  // text is good only while the item's list keeps that entry.
  static const std::string none;
  const RTCPropertyData* text = item != nullptr ? item->Find(kTextTag, 0) : nullptr;
  return text != nullptr ? text->GetText() : none;
}

std::string RZMenuItem::GetUnit() const { return ReadText(kUnitTag); }
void RZMenuItem::SetUnit(const std::string& unit) { WriteText(kUnitTag, unit); }
// Stored as a real and narrowed to float on reading; a missing amount is not told apart from the
// helper's default.
float RZMenuItem::GetAmount() const { return static_cast<float>(ReadReal(kAmountTag)); }
void RZMenuItem::SetAmount(float amount) { WriteReal(kAmountTag, amount); }
int RZMenuItem::GetBasis() const { return static_cast<int>(ReadInteger(kBasisTag)); }
void RZMenuItem::SetBasis(int basis) { WriteInteger(kBasisTag, basis); }
// The default of -1 keeps "not set" distinct from a stored 0.
int RZMenuItem::GetScaleToServe() const { return static_cast<int>(ReadInteger(kScaleToServeTag, -1)); }
void RZMenuItem::SetScaleToServe(int servings) { WriteInteger(kScaleToServeTag, servings); }
void RZMenuItem::ClearScaleToServe() { RemoveProperty(kScaleToServeTag); }
int RZMenuItem::GetPortionDivisor() const { return static_cast<int>(ReadInteger(kPortionDivisorTag, -1)); }
void RZMenuItem::SetPortionDivisor(int divisor) { WriteInteger(kPortionDivisorTag, divisor); }
void RZMenuItem::ClearPortionDivisor() { RemoveProperty(kPortionDivisorTag); }

RZPersistentReference RZMenuItem::GetEmbeddedRecipe() const {
  const RTCPropertyList* list = GetPropertyList();
  const RTCPropertyData* data = list ? list->Find(kEmbeddedRecipeTag) : nullptr;
  return data ? RZPersistentReference::FromPropertyData(*data) : RZPersistentReference();
}

void RZMenuItem::SetEmbeddedRecipe(const RZPersistentReference& recipe) {
  // The reference is written straight into the list's entry, made if missing, which is why Changed
  // has to be called by hand.
  recipe.SetAsPropertyData(EditPropertyList().Ensure(kEmbeddedRecipeTag));
  Changed();
}

void RZMenuItem::RemoveEmbeddedRecipe() { RemoveProperty(kEmbeddedRecipeTag); }
int RZMenuItem::GetIngredientLink() const { return static_cast<int>(ReadInteger(kIngredientLinkTag)); }
void RZMenuItem::SetIngredientLink(int link) { WriteInteger(kIngredientLinkTag, link); }
// This takes the line back to 0, where the name decides again. To keep a line out of the analysis,
// kNutritionRemoved must be stored with SetIngredientLink instead.
void RZMenuItem::RemoveIngredientLink() { RemoveProperty(kIngredientLinkTag); }
