/*
 * Keeps the program's choice of text metrics in one unowned pointer, where null stands for a
 * built-in table that is made at its first use.
 */
#include "host/ui/paint/AFXFontMetrics.h"

#include "host/ui/paint/AFXTableFontMetrics.h"

namespace {

const AFXFontMetrics& DefaultMetrics() {
  static const AFXTableFontMetrics table;
  return table;
}

const AFXFontMetrics* current = nullptr;

}  // namespace

const AFXFontMetrics& AFXFontMetrics::Current() { return current ? *current : DefaultMetrics(); }

const AFXFontMetrics* AFXFontMetrics::SetCurrent(const AFXFontMetrics* metrics) {
  const AFXFontMetrics* previous = current;
  current = metrics;
  return previous;
}
