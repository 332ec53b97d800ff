#pragma once
// The host's recipe list: the stored recipes by name, what the chosen one is (servings,
// times, ingredients), and a copy of it for the clipboard in the form the menu and meal-plan
// tables paste ("RZ5Recipe" reference lists).
#include <string>

#include "host/ui/CDialog.h"

class RZRecipeListDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50412;
  static constexpr unsigned kRecipeList = 1221;
  static constexpr unsigned kDetails = 1222;
  static constexpr unsigned kCopy = 1223;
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
  std::string SelectedName() const;
};
