#pragma once
#include "host/model/RZMenu.h"
#include "host/model/RZService.h"

class RTCObjectSort;

// The plug-in's service for vAddMeals: adds the recipes and ingredients selected in a
// cookbook (its subject, a selection) to a menu. Invoke does nothing; the work is done by
// InvokeWithTarget.
class RZMenuService : public RZService {
 public:
  // `target` (an RZPersistentReference*) names the menu; when it is null or empty the menu
  // recipes were last added to is used, and when there is none the person is asked for one
  // ("Enregistrer menu sous"), which is remembered as the last menu. Appends an 'R' line per
  // recipe (with its embedded recipe) and an 'I' line per ingredient, in the selection's
  // order, then commits the menu unless another view holds it open for editing. Returns 1
  // when the lines were added, 0 when there was no menu (the question cancelled, the target
  // not a menu), no selection, or the menu could not be stored.
  int InvokeWithTarget(void* target, int b) override;
  int Perform(int b) override;

 private:
  static AFXPtrLock<RZMenu> FindTargetMenu(const RZPersistentReference* target);
  static AFXPtrLock<RZMenu> AskForMenu();
  // Returns the number of lines added.
  static int AddLines(RTCObjectSort& selection, RZMenu& menu);
};
