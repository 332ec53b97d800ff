#pragma once
// The dialog that scales one recipe line of a menu away from the menu's servings (template
// 9109 "Personnaliser les portions"): the servings the recipe's quantities are changed for
// (scale to serve) and the portions the recipe is made into (portion divisor). Besides OK
// and Cancel, "Redéfinir - Changer les quantités du menu" ends it with kRedefine: the line
// goes back to following the menu.
#include <string>

#include "host/ui/CDialog.h"

class RZMenuItem;

class CustomServings : public CDialog {
 public:
  static constexpr int kRedefine = 9;

  explicit CustomServings(CWnd* parent);

  // Runs the dialog for a recipe line and stores what the person chose; returns 1 when the
  // line changed (OK or redefine), 0 when cancelled or when the line is in no menu. Fields
  // that are not set start at the menu's servings. A recipe that cannot be reached shows an
  // empty name and 0 servings.
  static int Edit(CWnd* parent, RZMenuItem& item);

  // Filled by the caller before the dialog shows; the first two are read back on OK.
  int portionDivisor = 0;
  int scaleToServe = 0;
  int recipeServings = 0;
  int menuServings = 0;
  std::string recipeName;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnRedefine();
};
