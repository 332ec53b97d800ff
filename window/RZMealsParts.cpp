/*
 * Keeps the one pointer to the installed parts that the whole program shares, without owning them.
 */
#include "window/RZMealsParts.h"

namespace {

RZMealsParts* installed = nullptr;

}  // namespace

RZMealsParts* RZMealsParts::Install(RZMealsParts* parts) {
  RZMealsParts* previous = installed;
  installed = parts;
  return previous;
}

RZMealsParts* RZMealsParts::Get() { return installed; }
