#pragma once
// The two pages of the Meals window's tabs (dialog templates 9103 and 9104, each holding
// only the list box 9240 that the page makes), and the strings of the document commands:
// the delete questions and error, and the texts of "open the selection".
class RZResourceModule;

inline constexpr unsigned kMenuListPage = 9103;
inline constexpr unsigned kMealListPage = 9104;
inline constexpr unsigned kDocumentListBox = 9240;

inline constexpr unsigned kStrDeleteFailed = 9010;     // "Erreur %d : Impossible de  supprimer %s"
inline constexpr unsigned kStrOpenMenu = 9074;         // "Ouvrir le menu sé&lectionné"
inline constexpr unsigned kStrOpenPlan = 9075;         // "Ouvrir l'organisation des repas sé&lectionnée"
inline constexpr unsigned kStrDeleteMenu = 9080;       // the question before deleting a menu
inline constexpr unsigned kStrDeletePlan = 9081;       // the question before deleting a meal plan

void AddMealsListResources(RZResourceModule& module);
