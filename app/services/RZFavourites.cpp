/*
 * Keeps an ordered list of references without duplicates and stores it as a property list under
 * one tag, with the position as index. Both loading and collecting go through Add, which holds the
 * rules: no empty reference, no repeat, and no more than the limit.
 */
#include "app/services/RZFavourites.h"

#include <algorithm>

#include "app/services/RZMealCollection.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/store/RZStore.h"

namespace {

constexpr RTCTag kFavouriteTag = RTCMakeTag("fave");
// More than a person keeps; a stored list beyond it is read up to it.
constexpr std::int32_t kMostFavourites = 10000;

}  // namespace

RZFavourites RZFavourites::Load(RZStore& store) {
  RZFavourites favourites;
  const std::optional<RZStoredDocument> stored = store.LoadDoc(kFavouritesKind, kDocumentName);
  RTCPropertyList list;
  // A missing document and one that does not decode both give an empty list, so a Save after that
  // writes a fresh one.
  if (!stored || !RTCDecodeList(stored->data, list).ok()) {
    return favourites;
  }
  const std::int32_t count = std::min(list.GetCount(kFavouriteTag), kMostFavourites);
  for (std::int32_t i = 0; i < count; ++i) {
    if (const RTCPropertyData* data = list.Find(kFavouriteTag, i)) {
      const RZPersistentReference reference = RZPersistentReference::FromPropertyData(*data);
      // Going through Add also drops repeats that a stored list may hold.
      if (!reference.IsEmpty()) favourites.Add(reference);
    }
  }
  return favourites;
}

RTCStatus RZFavourites::Save(RZStore& store) const {
  RTCPropertyList list;
  for (std::size_t i = 0; i < references_.size(); ++i) {
    // Index i keeps the order, which Load reads back from 0 upwards.
    references_[i].SetAsPropertyData(list.Ensure(kFavouriteTag, static_cast<std::int32_t>(i)));
  }
  return store.SaveDoc(RZStoredDocument{kFavouritesKind, kDocumentName, kDocumentName, 0, RTCEncodeList(list)});
}

bool RZFavourites::Add(const RZPersistentReference& reference) {
  if (reference.IsEmpty() || static_cast<std::int32_t>(references_.size()) >= kMostFavourites) {
    return false;
  }
  const bool known = std::any_of(references_.begin(), references_.end(),
                                 [&](const RZPersistentReference& r) { return r.Equal(reference); });
  if (known) {
    return false;
  }
  // Rebuilt from type and name alone, the two values that Save and the favourites window rely on.
  references_.push_back(RZPersistentReference(reference.GetRZObjectType(), reference.GetName()));
  return true;
}

// Repeats need no care here: a recipe used in two meals is counted once, because Add returns false
// the second time.
int RZFavourites::AddFrom(RZMealCollection& meals) {
  int added = 0;
  for (const RZCollectedMeal& meal : meals.GetMeals()) {
    // A stored menu is a favourite itself; a meal of a day gives its recipes.
    if (meal.menu->IsDocument()) {
      added += Add(meal.menu->GetPersistentReference()) ? 1 : 0;
      continue;
    }
    for (const AFXPtrLock<RZMenuItem>& line : meal.lines) {
      // A recipe line counts only if the collection found its recipe, so a line naming a recipe
      // that cannot be found adds no favourite.
      if (line->GetType() == kRecipeLine && meals.FindRecipe(*line) != nullptr) {
        added += Add(line->GetEmbeddedRecipe()) ? 1 : 0;
      }
    }
  }
  for (const AFXPtrLock<RZRecipe>& recipe : meals.GetRecipes()) {
    added += Add(recipe->GetPersistentReference()) ? 1 : 0;
  }
  return added;
}
