#pragma once
// The Meals window's dialog template (9101), its control ids, the texts of its two buttons
// under the lists, and the ids of the menu bar and the accelerator table it hands its view.
class RZResourceModule;

inline constexpr unsigned kMealsDialog = 9101;
inline constexpr unsigned kMealsMenuBar = 9107;
inline constexpr unsigned kMealsAccelerators = 9118;

inline constexpr unsigned kMealsTabs = 9200;
inline constexpr unsigned kMealsShowButton = 9216;
inline constexpr unsigned kMealsAddButton = 9239;
inline constexpr unsigned kMealsMiniPrevious = 9202;
inline constexpr unsigned kMealsMiniNext = 9204;
inline constexpr unsigned kMealsMonthLabel = 9203;
inline constexpr unsigned kMealsMiniFrame = 9207;
inline constexpr unsigned kMealsShowCalendar = 9206;
inline constexpr unsigned kMealsWeek = 9210;
inline constexpr unsigned kMealsMonth = 9211;
inline constexpr unsigned kMealsPrevious = 9213;
inline constexpr unsigned kMealsPreviousFour = 9237;
inline constexpr unsigned kMealsTitleLabel = 9214;
inline constexpr unsigned kMealsNextFour = 9238;
inline constexpr unsigned kMealsNext = 9212;
inline constexpr unsigned kMealsAreaFrame = 9227;

// The texts of 9239 and 9216, which follow the tab.
inline constexpr unsigned kStrAddMenu = 9027;   // "Ajouter menu >>"
inline constexpr unsigned kStrShowMenu = 9028;  // "Afficher menu"
inline constexpr unsigned kStrAddPlan = 9029;   // "Ajouter organisation des repas >>"
inline constexpr unsigned kStrShowPlan = 9030;  // "Afficher organisation"

void AddMealsWindowResources(RZResourceModule& module);

// The document commands of the Meals window.
// (with the framework's kCmdFileNew, kCmdFileSave "&Enregistrer" and kCmdFileSaveAs
// "Enre&gistrer sous...")
inline constexpr unsigned kCmdNewDocument = 56130;    // the host's "new", as kCmdFileNew
inline constexpr unsigned kCmdNewMenu = 56230;        // "Nouve&au menu"
inline constexpr unsigned kCmdNewPlan = 56231;        // "Nou&velle organisation des repas"
inline constexpr unsigned kCmdSaveDaysAsPlan = 56232; // "En&registrer les jours sous l'organisation des repas"
inline constexpr unsigned kCmdDelete = 56011;         // "&Supprimer"
inline constexpr unsigned kCmdOpenSelection = 9530;   // "Ouvrir la sé&lection"
