/*
 * Counts wait cursors by object lifetime in two process-wide counters.
 */
#include "host/ui/AFXWaitCursor.h"

namespace {
int depth = 0;
// Never lowered: two nested cursors, once gone, leave 2 here.
long shown = 0;
}  // namespace

AFXWaitCursor::AFXWaitCursor() {
  ++depth;
  ++shown;
}

AFXWaitCursor::~AFXWaitCursor() { --depth; }

int AFXWaitCursor::GetDepth() { return depth; }

long AFXWaitCursor::GetShownCount() { return shown; }
