#pragma once
// A small dialog made of the framework's controls (labels, fields, buttons, a tab control
// with list pages, a combo box, check and radio buttons, a media area), laid out as the
// menu editor is, to look at the framework's drawing and to time it.
#include "host/ui/CDialog.h"
#include "host/ui/paint/AFXDisplayList.h"
#include "host/ui/templates/AFXBackground.h"
#include "host/ui/templates/AFXLayoutWindow.h"
#include "host/ui/templates/RZBorder.h"

class DemoDialog : public RZBorder<AFXLayoutWindow<AFXBackground<CDialog>>> {
 public:
  DemoDialog();

  // Creates the dialog as a top-level window at the top left of the screen. False when the
  // creation failed.
  bool Create();
  // What the dialog and its controls draw, in its client coordinates.
  AFXDisplayList Paint();

 protected:
  bool OnInitDialog() override;
};
