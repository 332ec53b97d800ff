#pragma once
// The text field of an editable combo box: the person types into it or takes an entry of
// the box's list. It edits as a rich-edit field does; the Edit commands tell it apart from
// other fields because cutting and copying from it need a selection.
#include "host/ui/controls/RZRichEdit.h"

class AFXComboEditor : public RZRichEdit {
 public:
  bool HasSelection() const {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return start != end;
  }
};
