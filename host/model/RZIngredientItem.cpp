#include "host/model/RZIngredientItem.h"

#include "host/model/RZTags.h"

RZIngredientItem::RZIngredientItem(RZRTCObject* parent, RTCTag entryTag, std::int32_t position)
    : RZRTCObject(kIngrItem, parent, entryTag, position) {}

std::string RZIngredientItem::GetDescription() const { return ReadText(kIngrDescription); }
void RZIngredientItem::SetDescription(const std::string& description) { WriteText(kIngrDescription, description); }
