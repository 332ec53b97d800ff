#pragma once
// The Meals window's menu bar (9107) and accelerator table (9118), which the window hands
// its view, the labels of its analysis commands, and the ids of the host-service commands
// it runs. (The document commands are in MealsWindowResources.h, the standard File and Edit
// commands in AFXStandardIds.h, the tables' line commands with the tables.)
class RZResourceModule;

void AddMealsCommandsResources(RZResourceModule& module);

// The host's services on what the window shows.
inline constexpr unsigned kCmdOpenEmbeddedRecipe = 56025;  // "Ouvrir la recette im&briquée..."
inline constexpr unsigned kCmdExport = 56200;              // "E&xporter et envoyer...\tCtrl+M"
inline constexpr unsigned kCmdPrintSettings = 57605;       // "&Modifier les paramètres d'impression..."
inline constexpr unsigned kCmdPrintPublish = 56035;        // "Im&primer/Publier\tCtrl+P"
inline constexpr unsigned kCmdShoppingList = 56037;        // "&Liste des achats"
inline constexpr unsigned kCmdFavourites = 56039;          // "&Favoris"
inline constexpr unsigned kCmdAddTo = 56170;               // "&Ajouter à..."
inline constexpr unsigned kCmdCostAnalysis = 56086;        // "&Analyse des coû&ts\tAlt+Z"
inline constexpr unsigned kCmdNutritionAnalysis = 56082;   // "A&nalyse nutritionnelle\tCtrl+J"
// The nutrition analysis of the host's toolbar, handled as kCmdNutritionAnalysis.
inline constexpr unsigned kCmdToolbarNutrition = 56180;
// The clear command of a text field's own menu, handled as kCmdEditClear.
inline constexpr unsigned kCmdClearText = 771;

// The host toolbar's add-to pop-up, and the command the Meals window takes out of it.
inline constexpr unsigned kToolbarAddToPopup = 16311;
inline constexpr unsigned kCmdNotInMealsAddTo = 56038;
