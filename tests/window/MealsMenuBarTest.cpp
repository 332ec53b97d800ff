// The menu bar (9107) and the accelerator table (9118) that the Meals window hands its view:
// every item in its place with its text, every key with its command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/CMenu.h"
#include "resources/MealsWindowResources.h"
#include "tests/window/MealsWindowFixture.h"

namespace {

// Compares the menu bar and the accelerator table that the view loads with complete lists written
// out here. Flatten walks the bar depth first and turns each command into a BarItem, so one
// comparison of vectors checks nesting, order, ids and texts together. The accelerators are looked
// up one by one through Translate, and the table's size is then compared with the list's, so an
// entry that is missing, changed or added shows up. Both tests open the window before they ask the
// view for anything.
class MealsMenuBarTest : public MealsWindowFixture {};

// One item of the bar: the pop-ups on its way ("Edition/Insérer un re&pas...") and its text.
struct BarItem {
  // Pop-up texts joined by "/", with their ampersands. A text can hold a "/" of its own, as
  // "&Ajouter menu/organisation des repas à..." does, so a path can be compared but not split back
  // into its parts.
  std::string path;
  unsigned id;
  std::string text;
  // Comparing two vectors of items needs this; path, id and text must all be equal.
  bool operator==(const BarItem&) const = default;
};

// GoogleTest prints the items of a failed comparison with this. It is found through the type's
// namespace, so it has to stay in the same one as BarItem.
std::ostream& operator<<(std::ostream& out, const BarItem& item) {
  return out << item.path << " " << item.id << " \"" << item.text << "\"";
}

// Appends the commands of `menu` to `items` in the order shown, going into a pop-up at the place
// where it stands. The empty path of the first call adds no leading slash: "&Edition" comes first,
// then "&Edition/Insérer un re&pas..." for the pop-up inside it. A pop-up gives no entry of its
// own, so an empty one leaves no trace in `items`.
void Flatten(const CMenu& menu, const std::string& path, std::vector<BarItem>& items) {
  for (unsigned i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    if (item->popup) {
      Flatten(*item->popup, path.empty() ? item->text : path + "/" + item->text, items);
    } else {
      items.push_back({path, item->id, item->text});
    }
  }
}

TEST_F(MealsMenuBarTest, TheViewGetsTheMenuBarWithEveryCommandInItsPlace) {
  ASSERT_NE(Open(), nullptr);
  std::unique_ptr<CMenu> bar = view_->LoadMenu();
  ASSERT_NE(bar, nullptr);
  std::vector<BarItem> items;
  Flatten(*bar, "", items);
  // These paths must repeat the pop-up texts exactly, ampersands included, since Flatten builds
  // its paths from them.
  const std::string file = "&Fichier";
  const std::string edit = "&Edition";
  const std::string meal = "&Edition/Insérer un re&pas...";
  const std::string tools = "O&utils";
  const std::string addTo = "O&utils/&Ajouter menu/organisation des repas à...";
  const std::string ingredients = "In&grédients";
  const std::string help = "A&ide";
  // The order counts. A sub-menu's commands stand where its pop-up sits in the parent, so the
  // meals come between 56056 and 56018 of the Edit menu, and a new command belongs at its place on
  // screen. The part after the tab is only the label of a key: for "Ctrl+D" to work, the
  // accelerator table needs its own entry for 56022.
  const std::vector<BarItem> expected = {
      {file, 56230, "Nouve&au menu"},
      {file, 56231, "Nou&velle organisation des repas"},
      {file, 56022, "&Nouvelle fenêtre\tCtrl+D"},
      {file, 57601, "&Ouvrir...\tCtrl+O"},
      {file, 9530, "Ouvrir la sé&lection"},
      {file, 56025, "Ouvrir la recette im&briquée..."},
      {file, 57602, "Fermer la fenê&tre\tCtrl+W"},
      {file, 57603, "&Enregistrer\tCtrl+S"},
      {file, 57604, "Enre&gistrer sous...\tF12"},
      {file, 56232, "En&registrer les jours sous l'organisation des repas"},
      {file, 56011, "&Supprimer"},
      {file, 56000, "&Importer..."},
      {file, 56200, "E&xporter et envoyer...\tCtrl+M"},
      {file, 57605, "&Modifier les paramètres d'impression...\tAlt+P"},
      {file, 56035, "Im&primer/Publier\tCtrl+P"},
      {file, 57665, "&Quitter\tCtrl+Q"},
      {edit, 57643, "Ann&uler\tCtrl+Z"},
      {edit, 57644, "&Rétablir\tCtrl+Y"},
      {edit, 57635, "&Couper\tCtrl+X"},
      {edit, 57634, "Co&pier\tCtrl+C"},
      {edit, 57637, "Col&ler\tCtrl+V"},
      {edit, 57632, "Eff&acer la sélection\tDel"},
      {edit, 57642, "Sélectio&nner tout\tCtrl+A"},
      {edit, 56055, "&Supprimer ligne"},
      {edit, 56054, "&Insérer ligne\tCtrl+I"},
      {edit, 56056, "Insérer un j&our"},
      {meal, 56057, "&Petit déjeuner"},
      {meal, 56058, "Br&unch"},
      {meal, 56059, "&Collation"},
      {meal, 56060, "&Déjeuner"},
      {meal, 56061, "&Goûter"},
      {meal, 56062, "&Dîner"},
      {meal, 56063, "&En-cas du soir"},
      {meal, 56064, "Boisson du soir"},
      {edit, 56018, "Im&briquer recette"},
      {edit, 9524, "Mo&difier la quantité des ingrédients"},
      {edit, 9528, "Définir les por&tions..."},
      {edit, 56010, "Pré&férences..."},
      {tools, 56003, "&Liste des ingrédients...\tCtrl+E"},
      {tools, 56006, "&Carte des vins...\tAlt+N"},
      {tools, 56004, "&Substitutions...\tAlt+S"},
      {tools, 56005, "&Quantités et équivalences...\tAlt+Y"},
      {tools, 56023, "Mo&difier le dictionnaire de l'utilisateur"},
      {addTo, 56037, "&Liste des achats"},
      {addTo, 56039, "&Favoris"},
      {addTo, 56170, "&Ajouter à..."},
      {tools, 56086, "&Analyse des coû&ts\tAlt+Z"},
      {tools, 56082, "A&nalyse nutritionnelle\tCtrl+J"},
      {tools, 9465, "Analyse de &l'élément par ligne"},
      {tools, 9453, "&Importer les résultats"},
      {tools, 56400, "&Rafraîchir la liste des fichiers\tF5"},
      {ingredients, 56090, "Créer un &lien nutritionnel..."},
      {ingredients, 56091, "&Supprimer la fonction Nutrition de l'ingrédient"},
      {ingredients, 56093, "Re&définir la fonction Nutrition de l'ingrédient"},
      {help, 57666, "&Sommaire et index..."},
      {help, 56220, "Site &Web de Larderly\tAlt+W"},
      {help, 56078, "&Assistance en ligne"},
      {help, 57664, "A &propos de Larderly..."},
  };
  EXPECT_EQ(items, expected);
  std::vector<std::string> titles;
  // Checks the top level by itself, because a pop-up without commands would not appear among the
  // flattened items.
  for (unsigned i = 0; i < bar->GetMenuItemCount(); ++i) titles.push_back(bar->GetItem(i)->text);
  EXPECT_EQ(titles, (std::vector<std::string>{file, edit, tools, ingredients, help}));
}

TEST_F(MealsMenuBarTest, TheViewGetsTheAcceleratorsOfEveryKey) {
  ASSERT_NE(Open(), nullptr);
  std::unique_ptr<AFXAccelTable> table = view_->LoadAccelerators();
  ASSERT_NE(table, nullptr);
  // The modifiers come first here, while Translate takes the key first. All three fields are
  // unsigned, so the compiler would accept them swapped.
  struct Key {
    unsigned modifiers;
    unsigned key;
    unsigned command;
  };
  constexpr unsigned kCtrl = MK_CONTROL;
  constexpr unsigned kAlt = MK_ALT;
  // A letter may appear twice with different modifiers: Ctrl+A gives 57642 and Alt+A gives 56170.
  // Letters are written as capitals because those are their virtual-key codes. Unlike the menu
  // items, these entries can stand in any order.
  const Key keys[] = {
      {kCtrl, 'A', 57642}, {kAlt, 'A', 56170},  {kCtrl, 'B', 10108},    {kAlt, 'B', 56150},      {kCtrl, 'C', 57634},
      {kAlt, 'C', 10116},  {kCtrl, 'D', 56022}, {kCtrl, 'E', 56003},    {kCtrl, 'H', 10106},     {kCtrl, 'I', 56054},
      {kCtrl, 'J', 56082}, {kCtrl, 'L', 10104}, {kCtrl, 'M', 56200},    {kAlt, 'N', 56006},      {kCtrl, 'O', 57601},
      {kAlt, 'O', 10114},  {kCtrl, 'P', 56035}, {kAlt, 'P', 57605},     {kCtrl, 'Q', 57665},     {kCtrl, 'R', 10110},
      {kCtrl, 'S', 57603}, {kAlt, 'S', 56004},  {kCtrl, 'T', 10120},    {kCtrl, 'U', 10112},     {kCtrl, 'V', 57637},
      {0, VK_F12, 57604},  {0, VK_F5, 56400},   {kCtrl, VK_LEFT, 3047}, {kCtrl, VK_RIGHT, 3037}, {kCtrl, 'W', 57602},
      {kAlt, 'W', 56220},  {kCtrl, 'X', 57635}, {kCtrl, 'Y', 57644},    {kAlt, 'Y', 56005},      {kCtrl, 'Z', 57643},
      {kAlt, 'Z', 56086},
  };
  // Each pair of key and modifiers is listed once, so when all are found and the sizes agree, the
  // table can hold nothing else.
  for (const Key& key : keys) {
    EXPECT_EQ(table->Translate(key.key, key.modifiers), key.command) << "key " << key.key << " with " << key.modifiers;
  }
  // Nothing more, and every entry a virtual key that does not flash the menu.
  EXPECT_EQ(table->GetEntries().size(), std::size(keys));
  for (const AFXAccelEntry& entry : table->GetEntries()) {
    // Both bits must be set; the mask leaves out the others, so the flags for Ctrl or Alt do not
    // affect the comparison.
    EXPECT_EQ(entry.flags & (FVIRTKEY | FNOINVERT), FVIRTKEY | FNOINVERT) << "command " << entry.command;
  }
  // A letter needs its modifier: Z alone is typed, not undone.
  EXPECT_EQ(table->Translate('Z', 0), 0u);
  // Modifiers must match exactly: Ctrl+Alt+Z is neither Ctrl+Z (57643) nor Alt+Z (56086), and 0
  // means that no command was found.
  EXPECT_EQ(table->Translate('Z', kCtrl | kAlt), 0u);
}

}  // namespace
