#pragma once
// One scripted answer of the robot: what the person does in the next modal of a kind.
#include <functional>
#include <string>
#include <vector>

#include "host/ui/AFXModal.h"

class AFXRobot;
class CDialog;

struct AFXRobotAnswer {
  // One step inside a dialog; each step is followed by the loop handling what it caused.
  using Step = std::function<void(AFXRobot& robot, CDialog& dialog)>;

  AFXModal::Kind kind = AFXModal::Kind::kMessageBox;
  unsigned id = 0;        // message box: string id (0 when matched by text); dialog: template id;
                          // pop-up menu: the command chosen (0 dismisses it)
  std::string text;       // message box: the expected text; file dialog: the chosen path
  int button = 0;         // message box: the button pressed; file dialog: IDOK or IDCANCEL
  std::vector<Step> steps;  // dialog
  std::size_t nextStep = 0;

  // How failures name what was expected: "message box 9078", "dialog 9112", ...
  std::string Describe() const;
};
