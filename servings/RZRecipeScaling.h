#pragma once
// The recipes of a menu as a host service receives them (the shopping list, the nutrition
// analysis): for each recipe line, in order, whose embedded recipe can be reached, a copy of
// the recipe's reference that carries the line's scaling as two real auxiliary properties,
// kRatioYield (the total factor) and kRatioServings (the per-serving factor), worked out by
// the host's calculator from the menu's servings and the line's own numbers. The same
// recipe used twice gives two entries; lines of other kinds give none.
class RZMenu;
class RZPersistentReferenceSectionList;

// Appends the references under key 0.
void RZAddScaledRecipes(RZMenu& menu, RZPersistentReferenceSectionList& recipes);
