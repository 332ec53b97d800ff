#pragma once
// One scripted answer of the robot: what the person does in the next modal of a kind.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/AFXModal.h"
#include "host/ui/CPoint.h"
#include "host/ui/CWnd.h"

class AFXRobot;
class CDialog;

struct AFXRobotAnswer {
  // One step inside a dialog; each step is followed by the loop handling what it caused.
  using Step = std::function<void(AFXRobot& robot, CDialog& dialog)>;
  // One thing the person does with the mouse in a drag.
  struct DragStep {
    enum class Action { kMove, kDrop, kCancel };
    Action action = Action::kMove;
    AFXHandle window = 0;          // kMove: the window's handle (it may go before the step)
    unsigned windowId = 0;         // kMove: its control id, to name it
    std::optional<CPoint> point;   // kMove: in its client coordinates; the middle when none
    unsigned keys = 0;             // kMove: MK_SHIFT, MK_CONTROL, MK_ALT held
  };

  // One key pressed, one character typed or one mouse move in a pop-up menu.
  struct PopupStep {
    unsigned vk = 0;      // a virtual key, or 0
    char32_t ch = 0;      // a character, or 0
    AFXHandle window = 0; // neither: the mouse moves over this window, at `point`
    CPoint point;
  };

  AFXModal::Kind kind = AFXModal::Kind::kMessageBox;
  unsigned id = 0;        // message box: string id (0 when matched by text); dialog: template id;
                          // pop-up menu: the command chosen (0 dismisses it)
  std::string text;       // message box: the expected text; file dialog: the chosen path
  int button = 0;         // message box: the button pressed; file dialog: IDOK or IDCANCEL
  // Message box or dialog, whichever opens next: the button `button` (an id, when not 0) or
  // the one whose text reads `text` ("&" marks aside) is pressed.
  bool anyDialog = false;
  std::vector<Step> steps;  // dialog
  std::vector<DragStep> dragSteps;  // drag
  std::vector<PopupStep> popupSteps;  // pop-up menu driven from the keyboard (and the mouse)
  std::size_t nextStep = 0;  // dialog, drag, pop-up steps

  // How failures name what was expected: "message box 9078", "dialog 9112",
  // "drag (move to window 9200 at (10, 4), drop)", ...
  std::string Describe() const;
};
