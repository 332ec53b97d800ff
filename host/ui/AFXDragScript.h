#pragma once
// What the robot does in one drag, step by step, in order. Built by AFXRobot::ExpectDrag
// before the action that presses on what is dragged (AFXRobot::DragFrom):
//
//   robot.ExpectDrag().MoveTo(calendar, CPoint(40, 60), MK_CONTROL).Drop();
//   robot.DragFrom(table, CPoint(20, 30));
//
// A drag ends with Drop or Cancel; a modal that the drop opens (a question of the target)
// is answered by the robot's next queued answer.
#include <optional>

#include "host/ui/AFXRobotAnswer.h"
#include "host/ui/CPoint.h"

class CWnd;

class AFXDragScript {
 public:
  explicit AFXDragScript(AFXRobotAnswer& answer) : answer_(answer) {}

  // Moves the mouse, the button held, to the point of the window (client coordinates; the
  // middle when omitted) with the modifiers (MK_SHIFT, MK_CONTROL, MK_ALT) held.
  AFXDragScript& MoveTo(CWnd* window, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  // Lets go of the button where the mouse is.
  AFXDragScript& Drop();
  // Presses Escape: nothing is dropped.
  AFXDragScript& Cancel();

 private:
  AFXDragScript& Add(AFXRobotAnswer::DragStep step);

  AFXRobotAnswer& answer_;
};
