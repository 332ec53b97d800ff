#pragma once
// The dialog that sets the quantity of one ingredient line of a menu (template 9108
// "Quantité de l'ingrédient"): its amount, its unit and its basis, per serving ("Par
// portion") or per menu ("Par menu").
#include <string>

#include "host/ui/CDialog.h"

class RZMenuItem;

class IngrQuantity : public CDialog {
 public:
  explicit IngrQuantity(CWnd* parent);

  // Runs the dialog for an ingredient line whose text (as its row shows it) is `text`, and
  // on OK stores the amount, the unit and the basis. Returns 1 when stored, 0 when cancelled.
  static int Edit(CWnd* parent, RZMenuItem& item, const std::string& text);

  // Set before the dialog shows; the amount and the unit are read back on OK.
  std::string ingredientText;
  float amount = 0;
  std::string unit;

  // Marks "Par menu" for basis 1 and "Par portion" for any other.
  void SetBasis(int basis);
  // The basis the chosen button stands for: 0 when "Par portion" is selected, else 1.
  int GetBasis() const;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  int perServing_ = 1;  // the check of "Par portion"
  int perMenu_ = 0;     // the check of "Par menu"
};
