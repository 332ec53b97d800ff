#include "host/ui/grid/AFXFastFillList.h"

#include "host/ui/controls/AFXControlStyles.h"

int AFXFastFillList::OnCreate(const AFXCreateParams& params) {
  // A click on an entry must reach the table, which hands it to the editor.
  ModifyStyle(0, LBS_NOTIFY);
  return CListBox::OnCreate(params);
}
