#pragma once
// The host's embed-recipe dialog: picks one of the stored recipes for a line of a menu. The
// caller says what kind of line it is for (RowType) and whether the line may be replaced
// (CanReplaceRow); the person then chooses between replacing the line and inserting the
// recipe as a new line before it (the option kInsertNewRow). The dialog only asks; the
// caller embeds the recipe it gives back.
#include <string>

#include "host/model/RZPersistentReference.h"
#include "host/ui/CDialog.h"

class RZEmbedRecipeDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50403;
  static constexpr unsigned kRowTypeText = 1001;
  static constexpr unsigned kRecipeList = 1002;
  // The check box "Insérer comme nouvelle ligne".
  static constexpr unsigned kInsertNewRow = 48100;

  explicit RZEmbedRecipeDlg(CWnd* parent = nullptr);

  // Non-zero: the person may replace the line (the option starts cleared); 0: the recipe
  // always goes on a new line (the option is set and cannot be changed). Before DoModal.
  void CanReplaceRow(int canReplace) { canReplace_ = canReplace != 0; }
  // The kind of the line, as the host names it ("Ingrédient", ...). Before DoModal.
  void RowType(const std::string& type) { rowType_ = type; }

  // After IDOK: the recipe chosen, and whether it goes on a new line.
  const RZPersistentReference& GetPersistentReference() const { return recipe_; }
  bool InsertsNewRow() const { return insertNewRow_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  bool canReplace_ = false;
  std::string rowType_;
  RZPersistentReference recipe_;
  bool insertNewRow_ = true;
};
