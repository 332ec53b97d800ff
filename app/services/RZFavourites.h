#pragma once
// The person's favourites: references to stored menus, meal plans and recipes, in the order
// they were added, each once. They are kept in the store as a document of their own.
#include <string>
#include <vector>

#include "host/model/RZPersistentReference.h"
#include "host/rtc/RTCStatus.h"

class RZMealCollection;
class RZStore;

class RZFavourites {
 public:
  static constexpr RTCTag kFavouritesKind = RTCMakeTag("Favo");
  static constexpr const char* kDocumentName = "Favoris";

  // The favourites kept in `store`; none when it keeps none or they do not read.
  static RZFavourites Load(RZStore& store);
  RTCStatus Save(RZStore& store) const;

  // Adds the reference unless it is there already; returns whether it was added.
  bool Add(const RZPersistentReference& reference);
  // Adds what the collected meals name: the stored menus and plans handed over, and the
  // recipes of their recipe lines. Returns how many were new.
  int AddFrom(RZMealCollection& meals);

  const std::vector<RZPersistentReference>& GetAll() const { return references_; }

 private:
  std::vector<RZPersistentReference> references_;
};
