/*
 * Turns a cookbook selection into lines of a menu document. InvokeWithTarget first checks that the
 * subject is a selection, then FindTargetMenu settles the menu: the given target, the remembered
 * menu, or the one AskForMenu gets through its dialog. AddLines walks the sections, IsAddedSection
 * filters them and LineFor maps each object to a line. Observers are notified before the menu is
 * committed, so they hear of the lines before the store does.
 */
#include "plugin/RZMenuService.h"

#include <optional>
#include <string>

#include "host/model/RTCObjectSort.h"
#include "host/model/RZIngredientItem.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/dialogs/RZSaveAsDlg.h"
#include "host/ui/resources/RZResources.h"
#include "resources/RZMealsStrings.h"

namespace {

AFXPtrLock<RZMenu> AsMenu(RZObject* object) { return dynamic_cast<RZMenu*>(object); }

// Sections taken from a recipe, a menu or a meal plan (a selection that is not a cookbook's)
// are not added: only the cookbook's own recipe and ingredient lists are.
bool IsAddedSection(RTCSortSectionList& section) {
  RTCObjectHandle owner;
  section.GetOwnerHandle(owner);
  // A section without an owner counts as kind 0, so GetObject is not called on a null handle.
  const RTCTag kind = owner.IsNull() ? 0 : owner.GetObject()->GetObjectType();
  return kind != kRecipe && kind != kMenuTag && kind != kMealplanTag;
}

// The menu line an object of the selection becomes: a recipe with its reference and title,
// an ingredient with its description; nothing for anything else.
struct Line {
  char type;
  std::string text;
  RZPersistentReference recipe;
};

std::optional<Line> LineFor(RZRTCObject* object) {
  if (auto* recipe = dynamic_cast<RZRecipe*>(object)) {
    return Line{kRecipeLine, recipe->GetTitle(), recipe->GetPersistentReference()};
  }
  if (auto* ingredient = dynamic_cast<RZIngredientItem*>(object)) {
    return Line{kIngredientLine, ingredient->GetDescription(), RZPersistentReference()};
  }
  return std::nullopt;
}

}  // namespace

int RZMenuService::Perform(int /*b*/) { return 0; }

int RZMenuService::InvokeWithTarget(void* target, int /*b*/) {
  // Checked before the menu is looked up, so a wrong subject never brings up the dialog.
  auto* selection = dynamic_cast<RTCObjectSort*>(GetSubject());
  if (!selection) {
    return 0;
  }
  AFXPtrLock<RZMenu> menu = FindTargetMenu(static_cast<const RZPersistentReference*>(target));
  if (!menu) {
    return 0;
  }
  if (AddLines(*selection, *menu) > 0) {
    AFXChanged changed;
    menu->Notify(changed);
  }
  // A menu edited elsewhere is left uncommitted and still gives 1, since && skips Commit; an added
  // count of 0 does not skip this step.
  if (menu->IsEditedElsewhere(nullptr) == 0 && menu->Commit(0) == 0) {
    return 0;
  }
  return 1;
}

AFXPtrLock<RZMenu> RZMenuService::FindTargetMenu(const RZPersistentReference* target) {
  // A non-empty target is final: if it does not lead to a menu the result is null, with no
  // fallback to the remembered one.
  if (target && !target->Equal(RZPersistentReference())) {
    return AsMenu(target->Dereference());
  }
  const std::string lastMenu = RZPreferences::Instance().GetLastMenu();
  if (!lastMenu.empty()) {
    if (AFXPtrLock<RZMenu> menu = AsMenu(RZObjectFactory::Instance().OpenDoc(kMenuTag, lastMenu))) {
      return menu;
    }
  }
  return AskForMenu();
}

AFXPtrLock<RZMenu> RZMenuService::AskForMenu() {
  RZSaveAsDlg dialog(kMenuTag, std::string(), RZResources::Instance().LoadString(kStrSaveMenuAs));
  if (dialog.DoModal() != IDOK) {
    return nullptr;
  }
  RZObjectFactory& factory = RZObjectFactory::Instance();
  RZWorldMap& registry = RZWorldMap::Instance();
  const std::string& name = dialog.GetObjName();
  AFXPtrLock<RZMenu> menu =
      registry.DocExists(kMenuTag, name)
          ? AsMenu(factory.OpenDoc(kMenuTag, name))
          : AsMenu(factory.CreateDoc(kMenuTag, name, dialog.GetFileName(), registry.GetFileDefaultCollectionId(kMenuTag)));
  // Only a menu that was really obtained replaces the remembered name, so a failed open or create
  // leaves the preference as it was.
  if (menu) {
    RZPreferences::Instance().SetLastMenu(menu->GetPersistentReference().GetName());
  }
  return menu;
}

int RZMenuService::AddLines(RTCObjectSort& selection, RZMenu& menu) {
  int added = 0;
  for (int s = 0; s < selection.GetSectionCount(); ++s) {
    RTCRCPtr<RTCSortSectionList> section = selection.GetSectionAt(s);
    if (!section || !IsAddedSection(*section)) {
      continue;
    }
    // A section with a recipe, an ingredient and an object of another type appends two lines and
    // raises the count by 2.
    for (int j = 0; j < section->GetCount(); ++j) {
      RTCObjectHandle handle;
      section->GetHandleAt(j, handle);
      const std::optional<Line> line = LineFor(handle.GetObject());
      if (!line) {
        continue;
      }
      AFXPtrLock<RZMenuItem> item = menu.AddItem(-1);
      if (!line->recipe.IsEmpty()) {
        item->SetEmbeddedRecipe(line->recipe);
      }
      item->SetText(line->text);
      item->SetType(line->type);
      ++added;
    }
  }
  return added;
}
