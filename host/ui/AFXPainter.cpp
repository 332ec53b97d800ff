/*
 * Holds the one process-wide painter, null until one is set.
 */
#include "host/ui/AFXPainter.h"

namespace {
AFXPainter* installed = nullptr;
}  // namespace

AFXPainter* AFXPainter::Get() { return installed; }

void AFXPainter::Set(AFXPainter* painter) { installed = painter; }
