/*
 * Keeps an ingredient's description and price as tagged properties of its entry in the list. The
 * price is spread over three properties, and the euros one alone decides whether there is a price.
 */
#include "host/model/RZIngredientItem.h"

#include "host/model/RZTags.h"

RZIngredientItem::RZIngredientItem(RZRTCObject* parent, RTCTag entryTag, std::int32_t position)
    : RZRTCObject(kIngrItem, parent, entryTag, position) {}

std::string RZIngredientItem::GetDescription() const { return ReadText(kIngrDescription); }
void RZIngredientItem::SetDescription(const std::string& description) { WriteText(kIngrDescription, description); }

bool RZIngredientItem::GetPrice(double& euros, double& amount, std::string& unit) const {
  if (!HasProperty(kPriceTag)) {
    return false;
  }
  euros = ReadReal(kPriceTag);
  // A price stored without an amount is taken to be for 1 of its unit.
  amount = ReadReal(kPriceAmountTag, 1);
  unit = ReadText(kPriceUnitTag);
  return true;
}

void RZIngredientItem::SetPrice(double euros, double amount, const std::string& unit) {
  WriteReal(kPriceTag, euros);
  WriteReal(kPriceAmountTag, amount);
  WriteText(kPriceUnitTag, unit);
}
