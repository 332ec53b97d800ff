#pragma once
// The strings of the editable tables' line properties: the warnings shown before a line's
// kind change discards its data (9031 to 9033).
class RZResourceModule;

// An ingredient line loses its quantities and units.
inline constexpr unsigned kStrIngredientKindWarning = 9031;
// A recipe line without an amount loses its recipe.
inline constexpr unsigned kStrRecipeKindWarning = 9032;
// A recipe line with an amount loses its recipe, quantities and units.
inline constexpr unsigned kStrRecipeAmountKindWarning = 9033;

void AddTableResources(RZResourceModule& module);
