#pragma once
// The strings of the editable tables' line properties: the warnings shown before a line's
// kind change discards its data (9031 to 9033), the notes placeholder of a menu (9013) and
// the labels of the editors' quantity button (9071, 9072).
class RZResourceModule;

// An ingredient line loses its quantities and units.
inline constexpr unsigned kStrIngredientKindWarning = 9031;
// A recipe line without an amount loses its recipe.
inline constexpr unsigned kStrRecipeKindWarning = 9032;
// A recipe line with an amount loses its recipe, quantities and units.
inline constexpr unsigned kStrRecipeAmountKindWarning = 9033;

// "Remarques sur le menu", the notes field's text before a menu is shown.
inline constexpr unsigned kStrMenuNotesPlaceholder = 9013;
// The quantity button reads "Définir la quantité" on an ingredient line and "Définir les
// portions" where servings can be set.
inline constexpr unsigned kStrSetQuantity = 9071;
inline constexpr unsigned kStrSetServings = 9072;

void AddTableResources(RZResourceModule& module);
