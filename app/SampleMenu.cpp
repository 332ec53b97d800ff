/*
 * Stores the sample documents: a recipe, the dinner menu that refers to it and, when asked for,
 * two smaller menus. One table of lines feeds both the recipe and the dinner, and the recipe is
 * committed before the menu takes its reference. Every document is made by CreateDocument and
 * stored by Committed, and the first failure ends the work with a French message. Documents
 * committed before a failure are not removed here.
 */
#include "app/SampleMenu.h"

#include <string>
#include <vector>

#include "app/SampleMenuPicture.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"

namespace {

constexpr const char* kRecipeTitle = "Gigot rôti aux herbes";
constexpr int kServings = 6;
// Dinner, named as the course box lists it.
constexpr int kDinner = 6;
constexpr const char* kDinnerName = " Dîner";

struct Line {
  char kind;
  const char* text;
  // Amount and unit are read for ingredient lines only; the other kinds carry 0 and an empty text
  // as fillers.
  float amount;
  const char* unit;
};

// Read twice: the recipe takes just the four ingredient rows, the menu all seven in this order. A
// new ingredient row therefore changes both documents.
const Line kLines[] = {
    {kSubtitleLine, "Plat principal", 0, ""},
    {kIngredientLine, "1,5 kg de gigot d'agneau", 1.5f, "kg"},
    {kIngredientLine, "1 kg de pommes de terre grenaille", 1, "kg"},
    {kIngredientLine, "500 g de carottes nouvelles", 500, "g"},
    {kIngredientLine, "400 g de haricots verts", 400, "g"},
    {kRecipeLine, kRecipeTitle, 0, ""},
    {kTextLine, "Servir avec un vin rouge léger et du pain de campagne.", 0, ""},
};

// The smaller menus beside the sample menu: a title, a course and its name, servings, text
// lines.
struct SmallMenu {
  // Serves both as the document's name and as the menu's title, so each entry needs a title of its
  // own.
  const char* title;
  int course;
  const char* courseName;
  int servings;
  std::vector<const char*> lines;
};

const SmallMenu kSmallMenus[] = {
    {"Brunch du samedi", 2, " Brunch", 4, {"Œufs brouillés", "Pain perdu", "Jus d'orange pressé"}},
    {"Pique-nique", 4, " Déjeuner", 3, {"Taboulé", "Sandwichs jambon-beurre", "Fraises"}},
};

// Gives null when the factory gives none and also when the document is not a T, because the cast
// fails; callers must test before use. The document goes to the default collection for its kind.
template <class T>
AFXPtrLock<T> CreateDocument(RTCTag kind, const std::string& name) {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  return AFXPtrLock<T>(dynamic_cast<T*>(
      factory.CreateDoc(kind, name, "", RZWorldMap::Instance().GetFileDefaultCollectionId(kind)).Get()));
}

RTCStatus Committed(RZRTCObject& document) {
  // Commit reports failure as 0. The message joins the document's name and its last error, so the
  // caller can return it unchanged.
  return document.Commit(0) != 0 ? RTCStatus::OK()
                                 : RTCStatus::Error("« " + document.GetName() + " » n'a pas pu être enregistré : " +
                                                    document.GetLastError());
}

}  // namespace

RTCStatus CreateSampleMenu() {
  AFXPtrLock<RZRecipe> recipe = CreateDocument<RZRecipe>(kRecipe, kRecipeTitle);
  AFXPtrLock<RZMenu> menu = CreateDocument<RZMenu>(kMenuTag, kSampleMenuTitle);
  // Both documents are tested before either is filled, so no recipe is committed here when the
  // menu could not be made.
  if (!recipe || !menu) {
    return RTCStatus::Error("le menu d'exemple n'a pas pu être créé");
  }
  recipe->SetTitle(kRecipeTitle);
  recipe->SetServings(kServings);
  for (const Line& line : kLines) {
    if (line.kind == kIngredientLine) {
      // The new line is empty, so its text, amount and unit are each set; the text already spells
      // out the quantity ("1,5 kg de gigot d'agneau"), while 1.5 and "kg" hold it as values.
      AFXPtrLock<RZMenuItem> ingredient = recipe->AddIngredientLine(-1);
      ingredient->SetText(line.text);
      ingredient->SetAmount(line.amount);
      ingredient->SetUnit(line.unit);
    }
  }
  // The recipe is stored before the menu is filled, since the menu's recipe line keeps a
  // persistent reference to it. On failure the menu is left uncommitted.
  if (RTCStatus status = Committed(*recipe); !status.ok()) {
    return status;
  }

  menu->SetTitle(kSampleMenuTitle);
  menu->SetServings(kServings);
  menu->SetCourse(kDinner, kDinnerName);
  menu->SetNotes(
      "Sortir le gigot du réfrigérateur une heure avant la cuisson. Four préchauffé à 210 °C, puis "
      "20 minutes par livre à 180 °C.");
  for (const Line& line : kLines) {
    AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
    item->SetType(line.kind);
    item->SetText(line.text);
    if (line.kind == kIngredientLine) {
      item->SetAmount(line.amount);
      item->SetUnit(line.unit);
    }
    if (line.kind == kRecipeLine) {
      // Links the line to the recipe document; without it the line would carry only the recipe's
      // title as text.
      item->SetEmbeddedRecipe(recipe->GetPersistentReference());
    }
  }
  menu->SetImage(SampleMenuPicture());
  return Committed(*menu);
}

RTCStatus CreateSampleMenus() {
  if (RTCStatus status = CreateSampleMenu(); !status.ok()) {
    return status;
  }
  // Each menu is committed in its own turn. If the second fails, the dinner, its recipe and the
  // first small menu are already stored.
  for (const SmallMenu& sample : kSmallMenus) {
    AFXPtrLock<RZMenu> menu = CreateDocument<RZMenu>(kMenuTag, sample.title);
    if (!menu) {
      return RTCStatus::Error(std::string("le menu d'exemple « ") + sample.title + " » n'a pas pu être créé");
    }
    menu->SetTitle(sample.title);
    menu->SetServings(sample.servings);
    menu->SetCourse(sample.course, sample.courseName);
    for (const char* line : sample.lines) {
      AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
      item->SetType(kTextLine);
      item->SetText(line);
    }
    if (RTCStatus status = Committed(*menu); !status.ok()) {
      return status;
    }
  }
  return RTCStatus::OK();
}
