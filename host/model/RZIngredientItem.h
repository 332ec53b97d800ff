#pragma once
// An ingredient of the host's ingredient list, known by its description.
#include <string>

#include "host/model/RZRTCObject.h"

class RZIngredientItem : public RZRTCObject {
 public:
  // Requires: made by its parent (RZRTCObject::GetChild).
  RZIngredientItem(RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  std::string GetDescription() const;
  void SetDescription(const std::string& description);
};
