#pragma once
// An ingredient of the host's ingredient list, known by its description, with what it costs
// where the person gave a price.
#include <string>

#include "host/model/RZRTCObject.h"

class RZIngredientItem : public RZRTCObject {
 public:
  // Requires: made by its parent (RZRTCObject::GetChild).
  RZIngredientItem(RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  std::string GetDescription() const;
  void SetDescription(const std::string& description);

  // The price: `euros` for `amount` of `unit` ("2,40 € le kg": 2.4, 1, "kg"; a unit of ""
  // prices a piece). False when the ingredient has none.
  bool GetPrice(double& euros, double& amount, std::string& unit) const;
  void SetPrice(double euros, double amount, const std::string& unit);
};
