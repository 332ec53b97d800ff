#pragma once
// The check behind a `Requires:` line. In a debug build a broken precondition stops the
// program at the call, naming the condition and the place, instead of turning into
// undefined behaviour later; a release build checks nothing. Only cheap conditions are
// checked this way (a range, a count, a null pointer), and the condition must have no
// effect of its own.
#include <cassert>

#define RZ_REQUIRE(condition) assert((condition) && "Requires")
