#pragma once
// The strings of the meal-plan table: the title of a plan's day rows, the two words that
// stand for a time of day, and the labels of its own undo steps in the Edit menu.
class RZResourceModule;

inline constexpr unsigned kStrNoonWord = 9034;         // "midi"
inline constexpr unsigned kStrMidnightWord = 9036;     // "minuit"
inline constexpr unsigned kStrUndoClearLines = 9041;   // "Effacer lignes"
inline constexpr unsigned kStrUndoDeleteLines = 9047;  // "Supprimer lignes"
inline constexpr unsigned kStrPlanDayTitle = 9050;     // "Jour %d sur %d"

void AddPlanTableResources(RZResourceModule& module);
