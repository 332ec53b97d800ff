#pragma once
// The strings of the meal-plan table: the title of a plan's day rows, the two words that
// stand for a time of day, and the labels of its own undo steps in the Edit menu.
class RZResourceModule;

inline constexpr unsigned kStrNoonWord = 9034;          // "midi"
inline constexpr unsigned kStrMidnightWord = 9036;      // "minuit"
inline constexpr unsigned kStrUndoPasteRecipes = 9038;  // "Coller recettes"
inline constexpr unsigned kStrUndoClearLines = 9041;    // "Effacer lignes"
inline constexpr unsigned kStrUndoInsertMeal = 9042;    // "Insérer repas"
inline constexpr unsigned kStrUndoInsertMenus = 9044;   // "Insérer menus"
inline constexpr unsigned kStrUndoInsertDays = 9045;    // "Insérer organisations quotidiennes"
inline constexpr unsigned kStrUndoDeleteLines = 9047;   // "Supprimer lignes"
inline constexpr unsigned kStrPlanDayTitle = 9050;      // "Jour %d sur %d"

// The questions before a meal is replaced by a menu of another course (9078, the same
// course, is the calendar's).
inline constexpr unsigned kStrChangeMealCourse = 9077;     // "... de %s à %s. ..."
inline constexpr unsigned kStrReplaceMealOfCourse = 9079;  // the text of 9078

// The commands of the row menu that insert a day and a meal of each course.
inline constexpr unsigned kCmdInsertDay = 56056;
inline constexpr unsigned kCmdInsertFirstCourse = 56057;  // breakfast, course 1
inline constexpr unsigned kCmdInsertLastCourse = 56064;   // evening drink, course 8

void AddPlanTableResources(RZResourceModule& module);
