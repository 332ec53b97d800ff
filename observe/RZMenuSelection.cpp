/*
 * Passes the owner lock straight on to the base class RZSimpleSelection.
 */
#include "observe/RZMenuSelection.h"

RZMenuSelection::RZMenuSelection(AFXPtrLock<RZRTCObject> owner) : RZSimpleSelection(owner) {}
