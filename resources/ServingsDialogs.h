#pragma once
// The templates of the servings, ingredient-quantity and course dialogs (9108, 9109, 9112,
// 9117) and the strings they show (9012, 9014 to 9023).
class RZResourceModule;

void AddServingsDialogs(RZResourceModule& module);
