#pragma once
// The strings of the menu table: the labels of its undo steps in the Edit menu, and the
// message of a refused paste.
class RZResourceModule;

inline constexpr unsigned kStrUndoInsertMenuItems = 9043;   // "Insérer éléments du menu"
inline constexpr unsigned kStrUndoInsertRecipes = 9046;     // "Insérer recettes"
inline constexpr unsigned kStrUndoChangeProperty = 9049;    // "Modifier propriété"
inline constexpr unsigned kStrUndoRemoveNutrition = 9053;   // "Supprimer la fonction Nutrition"
inline constexpr unsigned kStrUndoResetNutrition = 9054;    // "Redéfinir la fonction Nutrition"
inline constexpr unsigned kStrUndoCreateNutritionLink = 9055;  // "Créer un lien nutritionnel"
// Shown when pasted or dropped lines nest too deep to be stored in the menu.
inline constexpr unsigned kStrLinesTooDeep = 9086;

void AddMenuTableResources(RZResourceModule& module);
