#pragma once
// The host's recipe list: the stored recipes by name, what the chosen one is (servings,
// times, ingredients), and the chosen one in the form the menu and meal-plan tables paste
// and take as drops ("RZ5Recipe" reference lists): copied to the clipboard, or dragged out
// of the list with the mouse; and what its ingredients cost (RZIngredientPriceDlg).
#include <memory>
#include <string>

#include "host/ui/CDialog.h"

class AFXDataSource;

class RZRecipeListDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50412;
  static constexpr unsigned kRecipeList = 1221;
  static constexpr unsigned kDetails = 1222;
  static constexpr unsigned kCopy = 1223;
  static constexpr unsigned kPrices = 1224;
  static constexpr unsigned kShopping = 1225;
  static constexpr const char* kRecipeFormatName = "RZ5Recipe";

  explicit RZRecipeListDlg(CWnd* parent = nullptr);

  // What the details show for the recipe of that name; empty when there is none.
  static std::string Describe(const std::string& name);

 protected:
  bool OnInitDialog() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnSelectionChange();
  void OnCopy();
  // Opens the price dialog on the chosen recipe's ingredients.
  void OnPrices();
  // Adds the chosen recipe, as written, to the default shopping list and shows the list.
  void OnShopping();
  // Drags the chosen recipe while the button that chose it is still held.
  void DragChosen();
  // The chosen recipe as a reference list on a data source; null when none is chosen.
  std::unique_ptr<AFXDataSource> ChosenSource() const;
  std::string SelectedName() const;
};
