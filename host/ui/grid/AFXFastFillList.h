#pragma once
// The list of a cell editor's fast fill: the texts offered to complete what is typed (the
// ingredient names of a menu line, for instance), in the order they are added. A table
// creates it as its own child window and attaches it to its cell editor for the cells that
// want it (AFXCellEditor::SetFastFillList); the editor shows it below itself while it
// completes, and a click on an entry takes that entry (the list tells its parent, which
// hands the choice to the editor).
#include "host/ui/controls/CListBox.h"

class AFXFastFillList : public CListBox {
 protected:
  int OnCreate(const AFXCreateParams& params) override;
};
