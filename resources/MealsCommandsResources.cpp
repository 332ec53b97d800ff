/*
 * Describes the Meals window's menu bar, its keyboard table and the alternative labels of the
 * analysis commands. Command and Popup build the menu tree; Ctrl, Alt and Plain build the key
 * entries; AddMealsCommandsResources passes the results to the module. Menu entries and key
 * entries meet only in the command number, so a command has the same id whether it is picked or
 * typed. The shortcut after a tab in a label is text alone: a change there needs the matching
 * change in Accelerators.
 */
#include "resources/MealsCommandsResources.h"

#include <vector>

#include "host/ui/AFXKeys.h"
#include "host/ui/resources/RZResourceModule.h"
#include "resources/MealsWindowResources.h"
#include "resources/RZMealsStrings.h"

namespace {

AFXMenuItemTemplate Command(const char* text, unsigned id) { return AFXMenuItemTemplate{text, id, MF_STRING, {}}; }

// The id is 0 because choosing a pop-up opens its items instead of sending a command. The list is
// taken by value and moved on; an item in it may itself be a pop-up, as the meal list in EditMenu
// is.
AFXMenuItemTemplate Popup(const char* text, std::vector<AFXMenuItemTemplate> items) {
  return AFXMenuItemTemplate{text, 0, MF_POPUP, std::move(items)};
}

// An ampersand marks the letter that picks the entry, and the text after the tab is the shortcut
// on show: the label of 57601 displays Ctrl+O, while Ctrl('O', 57601) in Accelerators makes the
// key work.
AFXMenuItemTemplate FileMenu() {
  return Popup("&Fichier", {
                               Command("Nouve&au menu", 56230),
                               Command("Nou&velle organisation des repas", 56231),
                               Command("&Nouvelle fenêtre\tCtrl+D", 56022),
                               Command("&Ouvrir...\tCtrl+O", 57601),
                               Command("Ouvrir la sé&lection", 9530),
                               Command("Ouvrir la recette im&briquée...", 56025),
                               Command("Fermer la fenê&tre\tCtrl+W", 57602),
                               Command("&Enregistrer\tCtrl+S", 57603),
                               Command("Enre&gistrer sous...\tF12", 57604),
                               Command("En&registrer les jours sous l'organisation des repas", 56232),
                               Command("&Supprimer", 56011),
                               Command("&Importer...", 56000),
                               Command("E&xporter et envoyer...\tCtrl+M", 56200),
                               Command("&Modifier les paramètres d'impression...\tAlt+P", 57605),
                               Command("Im&primer/Publier\tCtrl+P", 56035),
                               Command("&Quitter\tCtrl+Q", 57665),
                           });
}

// Del is the one shortcut shown in the bar without a key entry in Accelerators, so the label does
// not by itself bind the key to 57632.
AFXMenuItemTemplate EditMenu() {
  return Popup("&Edition", {
                               Command("Ann&uler\tCtrl+Z", 57643),
                               Command("&Rétablir\tCtrl+Y", 57644),
                               Command("&Couper\tCtrl+X", 57635),
                               Command("Co&pier\tCtrl+C", 57634),
                               Command("Col&ler\tCtrl+V", 57637),
                               Command("Eff&acer la sélection\tDel", 57632),
                               Command("Sélectio&nner tout\tCtrl+A", 57642),
                               Command("&Supprimer ligne", 56055),
                               Command("&Insérer ligne\tCtrl+I", 56054),
                               Command("Insérer un j&our", 56056),
                               Popup("Insérer un re&pas...",
                                     {
                                         Command("&Petit déjeuner", 56057),
                                         Command("Br&unch", 56058),
                                         Command("&Collation", 56059),
                                         Command("&Déjeuner", 56060),
                                         Command("&Goûter", 56061),
                                         Command("&Dîner", 56062),
                                         Command("&En-cas du soir", 56063),
                                         Command("Boisson du soir", 56064),
                                     }),
                               Command("Im&briquer recette", 56018),
                               Command("Mo&difier la quantité des ingrédients", 9524),
                               Command("Définir les por&tions...", 9528),
                               Command("Pré&férences...", 56010),
                           });
}

// Command 56170 answers to Alt+A through Accelerators although its label shows no shortcut; the
// analysis entries 56086 and 56082 have theirs in both places.
AFXMenuItemTemplate ToolsMenu() {
  return Popup("O&utils", {
                              Command("&Liste des ingrédients...\tCtrl+E", 56003),
                              Command("&Carte des vins...\tAlt+N", 56006),
                              Command("&Substitutions...\tAlt+S", 56004),
                              Command("&Quantités et équivalences...\tAlt+Y", 56005),
                              Command("Mo&difier le dictionnaire de l'utilisateur", 56023),
                              Popup("&Ajouter menu/organisation des repas à...",
                                    {
                                        Command("&Liste des achats", 56037),
                                        Command("&Favoris", 56039),
                                        Command("&Ajouter à...", 56170),
                                    }),
                              Command("&Analyse des coû&ts\tAlt+Z", 56086),
                              Command("A&nalyse nutritionnelle\tCtrl+J", 56082),
                              Command("Analyse de &l'élément par ligne", 9465),
                              Command("&Importer les résultats", 9453),
                              Command("&Rafraîchir la liste des fichiers\tF5", 56400),
                          });
}

// These commands have no shortcut, so the keyboard reaches them through the menu: Alt+G opens it
// and L picks the first.
AFXMenuItemTemplate IngredientsMenu() {
  return Popup("In&grédients", {
                                   Command("Créer un &lien nutritionnel...", 56090),
                                   Command("&Supprimer la fonction Nutrition de l'ingrédient", 56091),
                                   Command("Re&définir la fonction Nutrition de l'ingrédient", 56093),
                               });
}

AFXMenuItemTemplate HelpMenu() {
  return Popup("A&ide", {
                            Command("&Sommaire et index...", 57666),
                            Command("Site &Web de Larderly\tAlt+W", 56220),
                            Command("&Assistance en ligne", 56078),
                            Command("A &propos de Larderly...", 57664),
                        });
}

// The commands the plug-in leaves to the host are in the bar too: the host's frame answers
// them when the window does not.
AFXMenuTemplate MenuBar() {
  // The order in the braces is the order on the bar. The letters marked in the titles, F, E, U, G
  // and I, have no Alt entry in Accelerators; such an entry would be taken first and stop Alt plus
  // that letter from opening its menu.
  return AFXMenuTemplate{kMealsMenuBar, {FileMenu(), EditMenu(), ToolsMenu(), IngredientsMenu(), HelpMenu()}};
}

// Every entry is a virtual key that does not flash the menu.
AFXAccelEntry Ctrl(unsigned key, unsigned command) { return {FVIRTKEY | FNOINVERT | FCONTROL, key, command}; }
// With FVIRTKEY the key is a virtual key code, which for a letter is its capital: 'A' is 0x41,
// while 'a' would be 0x61, the code of numeric keypad 1.
AFXAccelEntry Alt(unsigned key, unsigned command) { return {FVIRTKEY | FNOINVERT | FALT, key, command}; }
AFXAccelEntry Plain(unsigned key, unsigned command) { return {FVIRTKEY | FNOINVERT, key, command}; }

// A letter can serve twice under different modifiers: Ctrl+P gives 56035 and Alt+P gives 57605.
// Commands such as 10108 and 3047 have no item in the menu bar, so removing their entries here
// takes away their keys with no menu item to fall back on.
AFXAccelTemplate Accelerators() {
  return AFXAccelTemplate{
      kMealsAccelerators,
      {
          Ctrl('A', 57642),     Alt('A', 56170),     Ctrl('B', 10108),    Alt('B', 56150),      Ctrl('C', 57634),
          Alt('C', 10116),      Ctrl('D', 56022),    Ctrl('E', 56003),    Ctrl('H', 10106),     Ctrl('I', 56054),
          Ctrl('J', 56082),     Ctrl('L', 10104),    Ctrl('M', 56200),    Alt('N', 56006),      Ctrl('O', 57601),
          Alt('O', 10114),      Ctrl('P', 56035),    Alt('P', 57605),     Ctrl('Q', 57665),     Ctrl('R', 10110),
          Ctrl('S', 57603),     Alt('S', 56004),     Ctrl('T', 10120),    Ctrl('U', 10112),     Ctrl('V', 57637),
          Plain(VK_F12, 57604), Plain(VK_F5, 56400), Ctrl(VK_LEFT, 3047), Ctrl(VK_RIGHT, 3037), Ctrl('W', 57602),
          Alt('W', 56220),      Ctrl('X', 57635),    Ctrl('Y', 57644),    Alt('Y', 56005),      Ctrl('Z', 57643),
          Alt('Z', 56086),
      }};
}

}  // namespace

void AddMealsCommandsResources(RZResourceModule& module) {
  module.AddMenu(MenuBar());
  module.AddAccelerators(Accelerators());
  // Each variant repeats the shortcut after the tab, Alt+Z for cost and Ctrl+J for nutrition, so
  // the key stays on show whichever text is used; both must agree with the key entries for 56086
  // and 56082.
  module.AddString(kStrCostAnalysis, "Analyser le coût...\tAlt+Z");
  module.AddString(kStrCostOfMenu, "Analyser le coût par menu...\tAlt+Z");
  module.AddString(kStrCostOfPlan, "Analyser le coût par organisation des repas...\tAlt+Z");
  module.AddString(kStrCostOfDays, "Analyser le coût par organisation quotidienne...\tAlt+Z");
  module.AddString(kStrNutritionAnalysis, "Analyse nutritionnelle...\tCtrl+J");
  module.AddString(kStrNutritionOfMenu, "Analyse nutritionnelle par menu...\tCtrl+J");
  module.AddString(kStrNutritionOfDays, "Analyse nutritionnelle par jour...\tCtrl+J");
  module.AddString(kStrNutritionOfPlan, "Analyse nutritionnelle par organisation des repas...\tCtrl+J");
}
