#pragma once
// The host's list box: a list box in the preferences' list font.
#include "host/ui/controls/CListBox.h"

class RZListBox : public CListBox {
 public:
  RZListBox();
};
