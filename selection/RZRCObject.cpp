/*
 * Counts references in a plain int without locking and deletes the object when removeReference
 * takes it to zero.
 */
#include "selection/RZRCObject.h"

void RZRCObject::addReference() { ++references_; }

void RZRCObject::removeReference() {
  if (DropReference() == 0) {
    delete this;
  }
}

int RZRCObject::isShared() { return references_ > 1 ? 1 : 0; }

int RZRCObject::isShareable() { return 1; }

int RZRCObject::DropReference() { return --references_; }
