#pragma once
// The dialog that sets the servings of whole meals (template 9117 "Définir les portions"):
// a number of servings, and whether the recipe lines of those meals give up their own
// scaling to follow it. It always opens with 1 and the box checked.
#include "host/ui/CDialog.h"

class SetServings : public CDialog {
 public:
  explicit SetServings(CWnd* parent);

  // The servings typed: a whole number of at most 4 characters.
  int servings = 1;
  // 1 when the box "Substituer les portions de la recette précédente" is checked.
  int replaceRecipeServings = 1;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
