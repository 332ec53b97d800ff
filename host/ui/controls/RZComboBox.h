#pragma once
// The host's combo box. With its keyboard accelerators off, typed letters do not jump to
// entries, so that a dialog's own keys keep their meaning.
#include "host/ui/controls/AFXComboBox.h"

class RZComboBox : public AFXComboBox {
 public:
  void EnableAccelerators(bool enable) { accelerators_ = enable; }
  bool AcceleratorsEnabled() const { return accelerators_; }

 protected:
  bool TypeAheadEnabled() const override { return accelerators_; }

 private:
  bool accelerators_ = true;
};
