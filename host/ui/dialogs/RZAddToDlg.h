#pragma once
// The host's add-to dialog: where an object (a menu, a meal plan, a selection) goes: the
// shopping list (a new one, named, or the current one), the favourites, or a menu. The
// caller sets the record's fields before DoModal and reads them after IDOK; what is then
// added, and how, is the caller's (the services of vAddSList and vAddFave).
#include <string>

#include "host/model/RZPersistentReference.h"
#include "host/ui/CDialog.h"
#include "host/ui/dialogs/RZAddToParameters.h"

class RZObject;

class RZAddToDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50401;
  static constexpr unsigned kShoppingListButton = 1101;  // radio buttons, by choice
  static constexpr unsigned kFavouritesButton = 1102;
  static constexpr unsigned kMenuButton = 1103;
  static constexpr unsigned kNewListCheck = 1104;
  static constexpr unsigned kListNameField = 1105;
  static constexpr unsigned kObjectLabel = 1106;

  // `object` names what is added; `params` (kept by the caller) says which choices are
  // offered and receives what was chosen.
  RZAddToDlg(RZObject* object, RZAddToParameters* params, CWnd* parent = nullptr);

  // The record. newList: 1 when the shopping list is to be a new one, named by the
  // target's name. choice: RZAddToChoice. target: the list to add to; its kind is the kind
  // of the object added, which the caller sets.
  int newList = 0;
  int choice = kAddToShoppingList;
  RZPersistentReference target;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  RZObject* object_;
  RZAddToParameters* params_;
};
