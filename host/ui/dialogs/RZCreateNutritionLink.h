#pragma once
// The host's nutrition-link dialog: links an ingredient line to an ingredient of the host's
// ingredient list (the one the line resolves to is chosen at first), or marks the line as
// never analysed. The dialog only asks; the caller stores the link it gives back.
#include <string>

#include "host/ui/CDialog.h"

class RZCreateNutritionLink : public CDialog {
 public:
  static constexpr unsigned IDD = 50402;
  static constexpr unsigned kItemText = 1001;
  static constexpr unsigned kIngredientList = 1002;
  static constexpr unsigned kNoLink = 1003;  // the button "Aucun lien"

  // `text` and `link` are the line's (a link of 0: the name decides).
  RZCreateNutritionLink(std::string text, int link, CWnd* parent = nullptr);

  // After IDOK: the link chosen, or kNutritionRemoved when the line is not to be analysed.
  int GetLink() const { return link_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnNoLink();

  std::string text_;
  int link_;
};
