#pragma once
// The interface through which an editable table reaches the window that holds it (the menu
// editor, the meal-plan editor). The window passes itself to the table (SetTableParent),
// which finds this interface on it; the defaults serve a window that offers none of it.
class CWnd;
class RZSelection;

class RZMenuTableParent {
 public:
  virtual ~RZMenuTableParent() = default;

  // Sets `bits` in the state flags of the Meals window around the editor.
  virtual void SetStateFlags(unsigned /*bits*/) {}
  // Fills `selection` with the lines selected in the table.
  virtual void FillSelection(RZSelection& /*selection*/) {}
  // The button whose caption follows the line under the caret (servings or quantity); null
  // when the window has none.
  virtual CWnd* GetQuantityButton() { return nullptr; }
  // The servings of the menu shown; 1 when none is.
  virtual int GetServings() { return 1; }
};
