#pragma once
// The add-to command of the editors and the calendar: the host's add-to dialog, then a
// selection of what is added handed to the service of the chosen destination. The dialog
// opens on the shopping list, its target carrying the kind of the object added; on
// confirmation the shopping list (vAddSList) gets the selection with the dialog's target
// (InvokeWithTarget), the favourites (vAddFave) get it with Perform.
//
//   RZAddToProtocol addTo(menu, params, this);
//   addTo.AskAndRun([&](RZSimpleSelection& s) { FillSelection(s); });
//
// Callers whose destinations work differently (the meal-plan editor) use Ask and Run apart.
#include <functional>

#include "host/ui/dialogs/RZAddToDlg.h"
#include "selection/RZSimpleSelection.h"

class CWnd;

class RZAddToProtocol {
 public:
  using Filler = std::function<void(RZSimpleSelection& selection)>;
  // The destinations that AskAndRun serves, one bit per choice.
  static constexpr int kShoppingListAndFavourites = (1 << kAddToShoppingList) | (1 << kAddToFavourites);

  // `object` is what is added and owns the selection; `params` is the caller's add-to
  // record; `window` the calling window.
  RZAddToProtocol(RZRTCObject* object, RZAddToParameters* params, CWnd* window);

  // Shows the dialog. True when the person confirmed it.
  bool Ask();
  // The dialog's record: its choice and target after Ask.
  RZAddToDlg& GetDialog() { return dialog_; }
  // Runs the chosen destination's service on `subject`; other choices do nothing. Returns
  // whether a service ran.
  bool Run(RZObject* subject);
  // Ask; on confirmation with one of `choices`, a selection owned by the object is filled by
  // `fill` and, when it holds objects, handed to Run. Returns whether a service ran.
  bool AskAndRun(const Filler& fill, int choices = kShoppingListAndFavourites);

 private:
  AFXPtrLock<RZRTCObject> object_;
  CWnd* window_;
  RZAddToDlg dialog_;
};
