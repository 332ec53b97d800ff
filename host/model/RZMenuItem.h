#pragma once
// One line of a menu: a recipe, an ingredient, a subtitle or a text, with its quantity.
#include <string>

#include "host/model/RZPersistentReference.h"
#include "host/model/RZRTCObject.h"

// The kinds of a line, as its type character is stored (0: a line without kind).
inline constexpr char kIngredientLine = 'I';
inline constexpr char kRecipeLine = 'R';
inline constexpr char kSubtitleLine = 'S';
inline constexpr char kTextLine = 'T';

class RZMenuItem : public RZRTCObject {
 public:
  // Requires: made by its parent (RZRTCObject::GetChild).
  RZMenuItem(RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  // The kind character: one of the line kinds above, or 0.
  char GetType() const;
  void SetType(char type);
  std::string GetText() const;
  void SetText(const std::string& text);
  // The kind character and the text as an item's property list holds them (null: nothing
  // stored), for reading the items of a menu in one walk (RZMenu::GetItemLists).
  static char GetType(const RTCPropertyList* item);
  static const std::string& GetText(const RTCPropertyList* item);
  std::string GetUnit() const;
  void SetUnit(const std::string& unit);
  float GetAmount() const;
  void SetAmount(float amount);
  // 0: the amount is per serving; 1: per menu.
  int GetBasis() const;
  void SetBasis(int basis);
  // The servings a recipe line is scaled to; -1 when not set.
  int GetScaleToServe() const;
  void SetScaleToServe(int servings);
  void ClearScaleToServe();
  // The number of portions a recipe line's yield is divided into; -1 when not set.
  int GetPortionDivisor() const;
  void SetPortionDivisor(int divisor);
  void ClearPortionDivisor();
  // The recipe of a recipe line; kNoReference when there is none.
  RZPersistentReference GetEmbeddedRecipe() const;
  void SetEmbeddedRecipe(const RZPersistentReference& recipe);
  void RemoveEmbeddedRecipe();
  // The ingredient an ingredient line is linked to for nutrition: 0 none, kNutritionRemoved
  // when the link was removed on purpose.
  int GetIngredientLink() const;
  void SetIngredientLink(int link);
  void RemoveIngredientLink();
};
