#pragma once
// What the robot does from the keyboard in one pop-up menu, key by key, in order. Built by
// AFXRobot::ExpectPopup before the action that opens the menu:
//
//   robot.ExpectPopup().Press(VK_DOWN).Type("d").Press(VK_RETURN);
//   robot.Click(bar, bar->GetTitleRect(1).CenterPoint());
//
// The menu must close with the last step (a command chosen, the menu dismissed, or left for
// another title of the menu bar, whose pop-up is a modal of its own).
#include <string>

#include "host/ui/AFXRobotAnswer.h"
#include "host/ui/CPoint.h"

class CWnd;

class AFXPopupScript {
 public:
  explicit AFXPopupScript(AFXRobotAnswer& answer) : answer_(answer) {}

  // Up, Down, Left, Right, Return or Escape.
  AFXPopupScript& Press(unsigned vk);
  // Mnemonic letters, one after another.
  AFXPopupScript& Type(const std::string& letters);
  // Moves the mouse over a point of the window (client coordinates): over another title of
  // the menu bar, that title opens.
  AFXPopupScript& MoveTo(CWnd* window, CPoint point);

 private:
  AFXRobotAnswer& answer_;
};
