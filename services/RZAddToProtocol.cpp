/*
 * Ask shows the dialog and leaves the choice and target in it; Run reads them back to pick the
 * verb, so Ask comes first. AskAndRun joins the two around a freshly filled selection.
 */
#include "services/RZAddToProtocol.h"

#include "host/model/RZVerbs.h"
#include "services/RZRunService.h"

RZAddToProtocol::RZAddToProtocol(RZRTCObject* object, RZAddToParameters* params, CWnd* window)
    : object_(object), window_(window), dialog_(object, params, window) {}

bool RZAddToProtocol::Ask() {
  dialog_.choice = kAddToShoppingList;
  // Rebuilds the target with the type of the object, or 0 without one, and keeps the name it
  // already had.
  dialog_.target = RZPersistentReference(object_ ? object_->GetObjectType() : 0, dialog_.target.GetName());
  return dialog_.DoModal() == IDOK;
}

bool RZAddToProtocol::Run(RZObject* subject) {
  switch (dialog_.choice) {
    case kAddToShoppingList:
      // The handle lives to the end of the if statement, so the service is given back only after
      // the call returns.
      if (RZServiceHandle service = RunService(window_, subject, vAddSList)) {
        service->InvokeWithTarget(&dialog_.target, 0);
        return true;
      }
      return false;
    case kAddToFavourites:
      if (RZServiceHandle service = RunService(window_, subject, vAddFave)) {
        service->Perform(0);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool RZAddToProtocol::AskAndRun(const Filler& fill, int choices) {
  // Each choice is tested as one bit: a choice with value 1 needs bit 2 set in choices.
  if (!Ask() || (choices & (1 << dialog_.choice)) == 0) {
    return false;
  }
  // The selection lives while this lock holds it, and while the service holds it.
  auto* made = new RZSimpleSelection(object_);
  // Locked before fill runs, so that a hold taken and dropped inside fill is not the last one and
  // cannot destroy the selection.
  AFXPtrLock<RZSelection> selection = made;
  fill(*made);
  return selection->GetObjectCount() > 0 && Run(selection);
}
