/*
 * Each way of losing a hold ends in DeleteIfUnheld, so callers must not touch the selection
 * afterwards.
 */
#include "selection/RZSelection.h"

void RZSelection::Detach(AFXObserver* observer) {
  AFXSubject::Detach(observer);
  DeleteIfUnheld();
}

void RZSelection::Notify(AFXChanged& notice) {
  // While this is above zero, an observer detaching inside the broadcast cannot destroy the
  // selection; the check below does it afterwards.
  ++broadcasts_;
  AFXSubject::Notify(notice);
  --broadcasts_;
  DeleteIfUnheld();
}

void RZSelection::removeReference() {
  DropReference();
  DeleteIfUnheld();
}

void RZSelection::DeleteIfUnheld() {
  if (selfDelete && broadcasts_ == 0 && GetObserverCount() == 0 && GetReferenceCount() == 0) {
    delete this;
  }
}
