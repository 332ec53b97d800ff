/*
 * Collects the meals behind the subject, merges them into the stored favourites, saves, and then
 * shows the whole list with the kind of each entry. Saving comes before the window opens, so the
 * person sees a list that is already kept; when it fails, a message replaces the window and
 * Perform returns 0.
 */
#include "app/services/RZFavouritesService.h"

#include "app/services/RZFavourites.h"
#include "app/services/RZLinesDlg.h"
#include "app/services/RZMealCollection.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXMessageBoxWnd.h"

namespace {

// A kind without a French name here is shown as the text of its tag.
std::string KindName(RTCTag kind) {
  if (kind == kMenuTag) return "menu";
  if (kind == kMealplanTag) return "planning";
  if (kind == kRecipe) return "recette";
  return RTCTagText(kind);
}

}  // namespace

int RZFavouritesService::Perform(int /*b*/) {
  RZStore* store = RZObjectFactory::Instance().GetStore();
  if (store == nullptr) {
    return 0;
  }
  RZMealCollection meals;
  meals.AddSubject(dynamic_cast<RZObject*>(GetSubject()));
  RZFavourites favourites = RZFavourites::Load(*store);
  // A stored plan handed over whole is a favourite of its own.
  if (auto* document = dynamic_cast<RZRTCObject*>(GetSubject());
      document != nullptr && document->IsDocument() && document->GetObjectType() == kMealplanTag) {
    // AddFrom looks at menus and recipes only, so the plan itself has to be added here, ahead of
    // the recipes of its meals.
    favourites.Add(document->GetPersistentReference());
  }
  favourites.AddFrom(meals);
  const RTCStatus status = favourites.Save(*store);
  if (!status.ok()) {
    AfxMessageBox("Les favoris n'ont pas pu être enregistrés : " + status.message(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  std::vector<std::string> lines;
  for (const RZPersistentReference& reference : favourites.GetAll()) {
    lines.push_back(reference.GetName() + " (" + KindName(reference.GetRZObjectType()) + ")");
  }
  RZLinesDlg window("Favoris", std::move(lines), window_);
  window.DoModal();
  return 1;
}
