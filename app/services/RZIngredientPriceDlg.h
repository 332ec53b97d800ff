#pragma once
// The host's dialog for what an ingredient costs: the ingredient (typed, or picked among
// those offered, such as a recipe's), its price in euros and the quantity the price is for.
// OK stores it in the host's ingredient list for the cost analysis; a price or a quantity
// that is not one is refused with its reason and the dialog stays open.
#include <string>
#include <vector>

#include "host/ui/CDialog.h"

class RZIngredientPriceDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50413;
  static constexpr unsigned kOffered = 1231;
  static constexpr unsigned kName = 1232;
  static constexpr unsigned kPrice = 1233;
  static constexpr unsigned kQuantity = 1234;

  // `offered`: the ingredients to pick from; the first is chosen at the start.
  explicit RZIngredientPriceDlg(std::vector<std::string> offered, CWnd* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  // Puts the picked ingredient in the fields, with the price it has.
  void OnPicked();
  void ShowIngredient(const std::string& name);

  std::vector<std::string> offered_;
};
