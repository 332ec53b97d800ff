/*
 * Passes the owner to the base; the appendix starts null.
 */
#include "selection/RZMenuSelection.h"

RZMenuSelection::RZMenuSelection(AFXPtrLock<RZRTCObject> owner) : RZSimpleSelection(owner) {}
