#pragma once
// What the robot does in one dialog, step by step, in order. Built by AFXRobot::ExpectDialog:
//
//   robot.ExpectDialog(9112).SetText(1001, "4").Press(IDOK);
//
// A message box that a step opens is answered by the robot's next queued answer.
#include <functional>
#include <string>

#include "host/ui/AFXRobotAnswer.h"

class AFXRobot;
class CDialog;

class AFXDialogScript {
 public:
  AFXDialogScript(AFXRobot& robot, AFXRobotAnswer& answer) : robot_(robot), answer_(answer) {}

  // Puts the focus on the field and types the characters.
  AFXDialogScript& Type(unsigned fieldId, const std::string& text);
  // Replaces the field's text at once (as pasting over a selection would) and notifies the
  // dialog (EN_CHANGE).
  AFXDialogScript& SetText(unsigned fieldId, const std::string& text);
  // A key with modifiers (MK_SHIFT, MK_CONTROL, MK_ALT) to the focused window.
  AFXDialogScript& Key(unsigned vk, unsigned mkFlags = 0);
  // A left click in the middle of the control.
  AFXDialogScript& Click(unsigned controlId);
  // Presses the button (its click notification to the dialog). A missing, hidden or
  // disabled button is a failure.
  AFXDialogScript& Press(unsigned buttonId);
  // Anything else the person does (choosing a list entry through the control's own API).
  AFXDialogScript& Do(std::function<void(CDialog& dialog)> action);

 private:
  AFXDialogScript& Add(AFXRobotAnswer::Step step);

  AFXRobot& robot_;
  AFXRobotAnswer& answer_;
};
