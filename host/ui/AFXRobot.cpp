/*
 * Drives the user interface from a script by posting mouse and keyboard input and by answering the
 * modals that open meanwhile. Expected answers wait in a queue; when a modal opens, it is recorded
 * and the front answer, if it matches, is bound to it. The modal's loop then asks for input each
 * time it runs dry, and each request plays one step of the bound answer. Public actions post and
 * then run the queue until idle, while script steps only post, because the modal's own loop
 * dispatches for them. Answers must therefore be scripted before the action that opens the modal.
 */
#include "host/ui/AFXRobot.h"

#include <algorithm>

#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXMenuNavigator.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/CDialog.h"
#include "host/ui/CFileDialog.h"
#include "host/ui/CMenu.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXDragLoop.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"

namespace {

// The code points of UTF-8 text; a stray byte stands for itself.
std::vector<unsigned> CodePoints(const std::string& text) {
  std::vector<unsigned> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length. For bytes C3 A9, C3 >> 5 is 6, so the
    // length is 2; the mask 0x7F >> 2 = 0x1F leaves 3, and (3 << 6) | 0x29 gives E9.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is taken as a single byte, which keeps the reads
    // below within the string.
    if (i + length > text.size()) {
      length = 1;
    }
    unsigned point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// The menus from `menu` down to the one holding `command`, with each one's position in its
// parent; empty when the command is not there.
bool PathTo(CMenu* menu, unsigned index, unsigned command, std::vector<std::pair<CMenu*, unsigned>>* path) {
  // Searches depth first, with the path serving as the stack of menus being visited. A command in
  // the pop-up at position 2 of the bar gives {bar, 0}, {pop-up, 2}.
  path->emplace_back(menu, index);
  for (unsigned i = 0; i < menu->GetMenuItemCount(); ++i) {
    if (menu->GetMenuItemID(i) == command) {
      return true;
    }
    if (CMenu* sub = menu->GetSubMenu(i)) {
      if (PathTo(sub, i, command, path)) {
        return true;
      }
    }
  }
  // Nothing was found below this menu, so it leaves the path again and only true ancestors of the
  // command remain.
  path->pop_back();
  return false;
}

// Picks who receives keys: the focus window, else the innermost open dialog, else the first
// visible top-level window. Null when there is none, which callers report.
CWnd* KeyTarget() {
  if (CWnd* focus = CWnd::GetFocus()) {
    return focus;
  }
  const std::vector<AFXModal*>& open = AFXModal::GetOpen();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (CDialog* dialog = (*it)->GetDialog()) {
      return dialog;
    }
  }
  for (CWnd* window : CWnd::GetTopLevelWindows()) {
    if (window->IsWindowVisible()) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace

// --- Answers ---

std::string AFXRobotAnswer::Describe() const {
  // Tested before the kind, because an answer for any dialog matches whatever its kind says.
  if (anyDialog) {
    return "the next modal (button " + (button != 0 ? std::to_string(button) : "\"" + text + "\"") + ")";
  }
  switch (kind) {
    case AFXModal::Kind::kMessageBox:
      return id != 0 ? "message box " + std::to_string(id) : "message box \"" + text + "\"";
    case AFXModal::Kind::kDialog:
      return "dialog " + std::to_string(id);
    case AFXModal::Kind::kPopupMenu:
      if (!popupSteps.empty()) {
        return "pop-up menu (" + std::to_string(popupSteps.size()) + " steps)";
      }
      return id != 0 ? "pop-up menu (command " + std::to_string(id) + ")" : "pop-up menu (dismissed)";
    case AFXModal::Kind::kFileDialog:
      return button == IDOK ? "file dialog (" + text + ")" : "file dialog (cancelled)";
    case AFXModal::Kind::kDrag: {
      std::string steps;
      for (const DragStep& step : dragSteps) {
        steps += steps.empty() ? "" : ", ";
        switch (step.action) {
          case DragStep::Action::kMove:
            steps += "move to window " + std::to_string(step.windowId);
            if (step.point) {
              steps += " at (" + std::to_string(step.point->x) + ", " + std::to_string(step.point->y) + ")";
            }
            break;
          case DragStep::Action::kDrop:
            steps += "drop";
            break;
          case DragStep::Action::kCancel:
            steps += "cancel";
            break;
        }
      }
      return "drag (" + steps + ")";
    }
  }
  return "modal";
}

// Steps are only stored here and run later, one for each request for input. That is why the
// lambdas below capture their arguments by value and look controls up in the dialog only when they
// run.
AFXDialogScript& AFXDialogScript::Add(AFXRobotAnswer::Step step) {
  answer_.steps.push_back(std::move(step));
  return *this;
}

AFXDialogScript& AFXDialogScript::Type(unsigned fieldId, const std::string& text) {
  return Add([fieldId, text](AFXRobot& robot, CDialog& dialog) {
    CWnd* field = dialog.GetDlgItem(fieldId);
    if (field == nullptr) {
      // A missing field is reported, but the step still counts as played and the script goes on
      // with the next one.
      AFXFailure::Report(robot.NameOf(dialog) + " has no field " + std::to_string(fieldId) + " to type into");
      return;
    }
    field->SetFocus();
    robot.PostType(field, text);
  });
}

// Replaces the whole text at once, without key messages, and sends EN_CHANGE itself so that the
// parent's handler for the change runs.
AFXDialogScript& AFXDialogScript::SetText(unsigned fieldId, const std::string& text) {
  return Add([fieldId, text](AFXRobot& robot, CDialog& dialog) {
    CWnd* field = dialog.GetDlgItem(fieldId);
    if (field == nullptr) {
      AFXFailure::Report(robot.NameOf(dialog) + " has no field " + std::to_string(fieldId));
      return;
    }
    field->SetWindowText(text);
    field->NotifyParent(EN_CHANGE);
  });
}

// The receiving window is chosen when the step runs, so the key follows the focus that earlier
// steps have set.
AFXDialogScript& AFXDialogScript::Key(unsigned vk, unsigned mkFlags) {
  return Add([vk, mkFlags](AFXRobot& robot, CDialog&) { robot.PostKey(vk, mkFlags); });
}

AFXDialogScript& AFXDialogScript::Click(unsigned controlId) {
  return Add([controlId](AFXRobot& robot, CDialog& dialog) {
    CWnd* control = dialog.GetDlgItem(controlId);
    if (control == nullptr) {
      AFXFailure::Report(robot.NameOf(dialog) + " has no control " + std::to_string(controlId) + " to click");
      return;
    }
    robot.PostClick(control, std::nullopt, 0, AFXMsg::kLButtonDown, AFXMsg::kLButtonUp, false);
  });
}

// Sends the button's command straight to the dialog, whereas Click goes through mouse messages to
// the control.
AFXDialogScript& AFXDialogScript::Press(unsigned buttonId) {
  return Add([buttonId](AFXRobot& robot, CDialog& dialog) { robot.PressButton(dialog, buttonId); });
}

// The action runs inside the request for input, so a modal it opens runs its own loop before the
// action returns.
AFXDialogScript& AFXDialogScript::Do(std::function<void(CDialog& dialog)> action) {
  return Add([action = std::move(action)](AFXRobot&, CDialog& dialog) { action(dialog); });
}

// A step holds a key, a letter, or a window and point, in that order; DoPopupStep takes the first
// one that is not zero.
AFXPopupScript& AFXPopupScript::Press(unsigned vk) {
  answer_.popupSteps.push_back({vk, 0, 0, CPoint()});
  return *this;
}

AFXPopupScript& AFXPopupScript::MoveTo(CWnd* window, CPoint point) {
  // The handle is kept rather than the pointer, so a window destroyed before the step is played
  // can be detected.
  answer_.popupSteps.push_back({0, 0, window != nullptr ? window->GetSafeHwnd() : 0, point});
  return *this;
}

AFXPopupScript& AFXPopupScript::Type(const std::string& letters) {
  for (unsigned point : CodePoints(letters)) {
    answer_.popupSteps.push_back({0, point, 0, CPoint()});
  }
  return *this;
}

AFXDragScript& AFXDragScript::Add(AFXRobotAnswer::DragStep step) {
  answer_.dragSteps.push_back(step);
  return *this;
}

AFXDragScript& AFXDragScript::MoveTo(CWnd* window, std::optional<CPoint> point, unsigned mkFlags) {
  AFXRobotAnswer::DragStep step;
  step.window = window != nullptr ? window->GetSafeHwnd() : 0;
  // The control id is copied now for failure texts and Describe, which can then name the window
  // without looking it up.
  step.windowId = window != nullptr ? window->GetDlgCtrlID() : 0;
  // Without a point, the centre is worked out when the step is played, from the window's size at
  // that time.
  step.point = point;
  step.keys = mkFlags;
  return Add(step);
}

AFXDragScript& AFXDragScript::Drop() {
  AFXRobotAnswer::DragStep step;
  step.action = AFXRobotAnswer::DragStep::Action::kDrop;
  return Add(step);
}

AFXDragScript& AFXDragScript::Cancel() {
  AFXRobotAnswer::DragStep step;
  step.action = AFXRobotAnswer::DragStep::Action::kCancel;
  return Add(step);
}

// --- The robot ---

AFXRobot::AFXRobot() : previous_(AFXModalDriver::Set(this)) {}

// Unused answers are reported first, then the driver installed before this robot comes back.
// Nested robots must therefore be destroyed in reverse order of creation.
AFXRobot::~AFXRobot() {
  Verify();
  AFXModalDriver::Set(previous_);
}

// Dispatches what was posted, including any modal loops it starts, then clears the key state so
// that modifiers of one action do not last into the next.
void AFXRobot::Run() {
  AFXEventQueue::Instance().RunUntilIdle();
  AFXKeyState::Set(0);
}

// Finds the window that would really get the mouse message and the point in its client
// coordinates. Reports and returns null for a missing or hidden window, leaving `targetPoint`
// unset.
CWnd* AFXRobot::MouseTarget(CWnd* window, std::optional<CPoint> point, CPoint* targetPoint, const char* action) {
  if (window == nullptr || !window->IsWindow()) {
    AFXFailure::Report(std::string(action) + " on a window that does not exist");
    return nullptr;
  }
  if (!window->IsWindowVisible()) {
    AFXFailure::Report(std::string(action) + " on hidden window " + std::to_string(window->GetDlgCtrlID()));
    return nullptr;
  }
  CPoint p = point ? *point : window->GetClientRect().CenterPoint();
  // A window that has captured the mouse gets the message wherever the point lies; otherwise it
  // goes to the child under the point.
  CWnd* target = CWnd::GetCapture();
  if (target == nullptr) {
    target = window->ChildWindowFromPoint(p);
  }
  // Goes through screen coordinates, as the target may not be `window`. With the client origins of
  // the window at (100, 50) and the child at (110, 70), point (15, 25) becomes (115, 75) and then
  // (5, 5).
  window->ClientToScreen(&p);
  target->ScreenToClient(&p);
  *targetPoint = p;
  return target;
}

// Posts the press and the release without dispatching them. Target and point are settled once for
// all the messages. `twice` suits the left button only, since the second press is always a left
// double-click; DoubleClick is the one caller that sets it.
void AFXRobot::PostClick(CWnd* window, std::optional<CPoint> point, unsigned mkFlags, AFXMsg down, AFXMsg up,
                         bool twice) {
  CPoint p;
  CWnd* target = MouseTarget(window, point, &p, "click");
  if (target == nullptr) {
    return;
  }
  // The press carries the flag of its own button and the release does not, because by then the
  // button is up.
  const unsigned button = down == AFXMsg::kRButtonDown ? MK_RBUTTON : down == AFXMsg::kMButtonDown ? MK_MBUTTON : MK_LBUTTON;
  AFXEventQueue& queue = AFXEventQueue::Instance();
  queue.PostInput(target, AFXMessage::Mouse(down, mkFlags | button, p), mkFlags | button);
  queue.PostInput(target, AFXMessage::Mouse(up, mkFlags, p), mkFlags);
  if (twice) {
    // A double-click arrives as down, up, double-click, up: the second press replaces a plain down
    // instead of following one.
    queue.PostInput(target, AFXMessage::Mouse(AFXMsg::kLButtonDblClk, mkFlags | button, p), mkFlags | button);
    queue.PostInput(target, AFXMessage::Mouse(up, mkFlags, p), mkFlags);
  }
}

// A null target means the window that KeyTarget picks. Each code point becomes one character
// message, with no key-down before it, so handlers that wait for key-downs are reached through
// PostKey instead.
void AFXRobot::PostType(CWnd* target, const std::string& text) {
  if (target == nullptr) {
    target = KeyTarget();
  }
  if (target == nullptr) {
    AFXFailure::Report("typing \"" + text + "\" with no window to receive it");
    return;
  }
  for (unsigned point : CodePoints(text)) {
    AFXEventQueue::Instance().PostInput(target, AFXMessage::Char(point), 0);
  }
}

void AFXRobot::PostKey(unsigned vk, unsigned mkFlags) {
  CWnd* target = KeyTarget();
  if (target == nullptr) {
    AFXFailure::Report("key " + std::to_string(vk) + " with no window to receive it");
    return;
  }
  AFXEventQueue::Instance().PostInput(target, AFXMessage::KeyDown(vk), mkFlags);
}

// Posts the button's command to the dialog instead of clicking. It refuses a button the person
// could not press, and then posts nothing, so the modal stays open.
void AFXRobot::PressButton(CDialog& dialog, unsigned buttonId) {
  CWnd* button = dialog.GetDlgItem(buttonId);
  if (button == nullptr) {
    AFXFailure::Report(NameOf(dialog) + " has no button " + std::to_string(buttonId));
    return;
  }
  if (!button->IsWindowVisible() || !button->IsWindowEnabled()) {
    // A button that is both hidden and disabled is reported as disabled.
    AFXFailure::Report("button " + std::to_string(buttonId) + " of " + NameOf(dialog) + " cannot be pressed: it is " +
                       (button->IsWindowEnabled() ? "hidden" : "disabled"));
    return;
  }
  // The button goes along as the control, since a message box accepts a click only when the
  // command names one.
  AFXEventQueue::Instance().Post(&dialog, AFXMessage::Command(buttonId, BN_CLICKED, button));
}

// An open modal's own name is preferred, as it is the one its other failures use; otherwise the
// template id has to do.
std::string AFXRobot::NameOf(const CDialog& dialog) const {
  for (AFXModal* modal : AFXModal::GetOpen()) {
    if (modal->GetDialog() == &dialog) {
      return modal->GetName();
    }
  }
  return "dialog " + std::to_string(dialog.GetTemplateId());
}

// Returns only when the queue is idle. If the click opens a modal, the modal is answered and
// closed before this call comes back.
void AFXRobot::Click(CWnd* window, std::optional<CPoint> point, unsigned mkFlags) {
  PostClick(window, point, mkFlags, AFXMsg::kLButtonDown, AFXMsg::kLButtonUp, false);
  Run();
}

void AFXRobot::DoubleClick(CWnd* window, std::optional<CPoint> point, unsigned mkFlags) {
  PostClick(window, point, mkFlags, AFXMsg::kLButtonDown, AFXMsg::kLButtonUp, true);
  Run();
}

void AFXRobot::RightClick(CWnd* window, std::optional<CPoint> point, unsigned mkFlags) {
  PostClick(window, point, mkFlags, AFXMsg::kRButtonDown, AFXMsg::kRButtonUp, false);
  Run();
}

void AFXRobot::MiddleClick(CWnd* window, std::optional<CPoint> point, unsigned mkFlags) {
  PostClick(window, point, mkFlags, AFXMsg::kMButtonDown, AFXMsg::kMButtonUp, false);
  Run();
}

void AFXRobot::MoveMouse(CWnd* window, CPoint point, unsigned mkFlags) {
  CPoint p;
  if (CWnd* target = MouseTarget(window, point, &p, "mouse move")) {
    AFXEventQueue::Instance().PostInput(target, AFXMessage::Mouse(AFXMsg::kMouseMove, mkFlags, p), mkFlags);
  }
  Run();
}

void AFXRobot::Wheel(CWnd* window, int notches, std::optional<CPoint> point, unsigned mkFlags) {
  CPoint p;
  if (CWnd* target = MouseTarget(window, point, &p, "wheel turn")) {
    // Wheel messages carry screen coordinates, unlike the other mouse messages, so the point is
    // converted back.
    target->ClientToScreen(&p);
    AFXEventQueue::Instance().PostInput(target, AFXMessage::Wheel(mkFlags, notches * WHEEL_DELTA, p), mkFlags);
  }
  Run();
}

DROPEFFECT AFXRobot::DropFromOutside(AFXDataSource& source, CWnd* window, CPoint point) {
  const DROPEFFECT effect = AFXDragLoop::DropFromOutside(source, window, point);
  Run();
  return effect;
}

void AFXRobot::DragFrom(CWnd* window, std::optional<CPoint> point, unsigned mkFlags) {
  CPoint p;
  CWnd* target = MouseTarget(window, point, &p, "drag");
  if (target == nullptr) {
    return;
  }
  // Handle and drag count are taken before the press, because its handlers may destroy the window
  // or run a whole drag before RunUntilIdle returns. The count grows when Record sees a drag open.
  const AFXHandle handle = window->GetSafeHwnd();
  const std::size_t dragsBefore = drags_.size();
  AFXEventQueue& queue = AFXEventQueue::Instance();
  queue.PostInput(target, AFXMessage::Mouse(AFXMsg::kLButtonDown, mkFlags | MK_LBUTTON, p), mkFlags | MK_LBUTTON);
  queue.RunUntilIdle();
  // A drag takes the release with its drop; otherwise the button comes up where it went down.
  if (drags_.size() == dragsBefore && CWnd::FromHandle(handle) == window) {
    // The target is looked up again, since the press may have captured the mouse or changed the
    // windows under the point.
    target = MouseTarget(window, point, &p, "drag");
    if (target != nullptr) {
      queue.PostInput(target, AFXMessage::Mouse(AFXMsg::kLButtonUp, mkFlags, p), mkFlags);
    }
  }
  Run();
}

void AFXRobot::Type(const std::string& text) {
  PostType(nullptr, text);
  Run();
}

void AFXRobot::Type(CWnd* field, const std::string& text) {
  if (field != nullptr) {
    field->SetFocus();
  }
  // Checked after SetFocus, so a field that did not take the focus is reported rather than typed
  // into.
  if (field == nullptr || CWnd::GetFocus() != field) {
    AFXFailure::Report("typing \"" + text + "\" into a field that cannot take the focus");
    return;
  }
  PostType(field, text);
  Run();
}

void AFXRobot::Key(unsigned vk, unsigned mkFlags) {
  PostKey(vk, mkFlags);
  Run();
}

// Finds the command, then refreshes each pop-up on the path below the bar, outermost first. The
// search comes before the refresh, so the command must already be in the menu. Returns the menu
// that directly holds it.
CMenu* AFXRobot::OpenMenuTo(CWnd* frame, unsigned command) {
  CMenu* bar = frame != nullptr ? frame->GetMenu() : nullptr;
  std::vector<std::pair<CMenu*, unsigned>> path;
  if (bar == nullptr || !PathTo(bar, 0, command, &path)) {
    AFXFailure::Report("the menu bar has no command " + std::to_string(command));
    return nullptr;
  }
  // Opening each pop-up on the way refreshes it, as the person sees it.
  for (std::size_t i = 1; i < path.size(); ++i) {
    frame->SendMessage(AFXMessage::InitMenuPopup(path[i].first, path[i].second));
    path[i].first->UpdateItems(*frame);
  }
  return path.back().first;
}

void AFXRobot::ChooseMenuCommand(CWnd* frame, unsigned command) {
  CMenu* popup = OpenMenuTo(frame, command);
  if (popup == nullptr) {
    return;
  }
  // The state is read only after OpenMenuTo has updated the items, so it reflects what the frame
  // allows now.
  if ((popup->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0) {
    AFXFailure::Report("menu command " + std::to_string(command) + " is disabled");
    return;
  }
  // The command is posted to the frame directly and no pop-up modal runs here, so no pop-up answer
  // is needed for it.
  frame->PostMessage(AFXMessage::Command(command));
  Run();
}

// Joins the end of the queue; answers are used strictly in the order they were scripted.
AFXRobot& AFXRobot::ExpectMessageBox(unsigned stringId, int button) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kMessageBox;
  answer->id = stringId;
  answer->button = button;
  answers_.push_back(std::move(answer));
  return *this;
}

// No string id is set, so Matches compares the box's whole text.
AFXRobot& AFXRobot::ExpectMessageBoxText(const std::string& text, int button) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kMessageBox;
  answer->text = text;
  answer->button = button;
  answers_.push_back(std::move(answer));
  return *this;
}

AFXDialogScript AFXRobot::ExpectDialog(unsigned templateId) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kDialog;
  answer->id = templateId;
  answers_.push_back(std::move(answer));
  // The script refers to the answer on the heap, which stays in place when the queue grows or the
  // answer is bound to its modal. The script must not be used once the modal has closed or Verify
  // has run.
  return AFXDialogScript(*this, *answers_.back());
}

// Command 0 dismisses the menu instead of choosing from it.
AFXRobot& AFXRobot::ChoosePopupItem(unsigned command) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kPopupMenu;
  answer->id = command;
  answers_.push_back(std::move(answer));
  return *this;
}

AFXRobot& AFXRobot::PressInNextModal(unsigned buttonId) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->anyDialog = true;
  answer->button = static_cast<int>(buttonId);
  answers_.push_back(std::move(answer));
  return *this;
}

AFXRobot& AFXRobot::PressInNextModal(const std::string& buttonText) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->anyDialog = true;
  // Only the text is set; PressAnswerButton looks for the id among the dialog's buttons once it is
  // open.
  answer->text = buttonText;
  answers_.push_back(std::move(answer));
  return *this;
}

// If no steps are added, the answer counts as a dismissal, because ProvideInput then falls through
// to AnswerPopup with no command.
AFXPopupScript AFXRobot::ExpectPopup() {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kPopupMenu;
  answers_.push_back(std::move(answer));
  return AFXPopupScript(*answers_.back());
}

AFXRobot& AFXRobot::ChooseFile(const std::string& path) {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kFileDialog;
  answer->text = path;
  answer->button = IDOK;
  answers_.push_back(std::move(answer));
  return *this;
}

AFXRobot& AFXRobot::CancelFileDialog() {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kFileDialog;
  answer->button = IDCANCEL;
  answers_.push_back(std::move(answer));
  return *this;
}

AFXDragScript AFXRobot::ExpectDrag() {
  auto answer = std::make_unique<AFXRobotAnswer>();
  answer->kind = AFXModal::Kind::kDrag;
  answers_.push_back(std::move(answer));
  return AFXDragScript(*answers_.back());
}

// Reports answers that no modal ever took. A bound answer with steps left over is reported by
// ModalClosed instead. Clearing the queue keeps the destructor from reporting the same answers
// again.
void AFXRobot::Verify() {
  for (const auto& answer : answers_) {
    AFXFailure::Report("scripted answer for " + answer->Describe() + " was not used");
  }
  answers_.clear();
}

// Boxes are recorded as they open, scripted or not, so this is the last one opened, which may
// still be showing. Null before the first.
const AFXRobot::MessageBoxSeen* AFXRobot::GetLastMessageBox() const {
  return messageBoxes_.empty() ? nullptr : &messageBoxes_.back();
}

// --- Driving the modals ---

bool AFXRobot::Matches(const AFXRobotAnswer& answer, AFXModal& modal) const {
  if (answer.anyDialog) {
    return modal.GetDialog() != nullptr &&
           (modal.GetKind() == AFXModal::Kind::kMessageBox || modal.GetKind() == AFXModal::Kind::kDialog);
  }
  if (answer.kind != modal.GetKind()) {
    return false;
  }
  switch (modal.GetKind()) {
    case AFXModal::Kind::kMessageBox: {
      const auto* box = dynamic_cast<const AFXMessageBoxWnd*>(modal.GetDialog());
      if (box == nullptr) {
        return false;
      }
      if (answer.id != 0) {
        // The text comparison also accepts a box opened with a plain string, whose id is 0, when
        // that string equals the resource text.
        return box->GetStringId() == answer.id || box->GetText() == RZResources::Instance().LoadString(answer.id);
      }
      return box->GetText() == answer.text;
    }
    case AFXModal::Kind::kDialog:
      return modal.GetDialog() != nullptr && modal.GetDialog()->GetTemplateId() == answer.id;
    // Pop-up menus, file dialogs and drags match by kind alone; a wrong command or path shows only
    // when the answer is played.
    default:
      return true;
  }
}

// Copies what the modal shows at the moment it opens, so tests can look at it after it has closed.
// Plain dialogs are not recorded.
void AFXRobot::Record(AFXModal& modal) {
  switch (modal.GetKind()) {
    case AFXModal::Kind::kMessageBox:
      if (const auto* box = dynamic_cast<const AFXMessageBoxWnd*>(modal.GetDialog())) {
        messageBoxes_.push_back({box->GetStringId(), box->GetText(), box->GetCaption(), box->GetIcon(), box->GetButtons()});
      }
      break;
    case AFXModal::Kind::kPopupMenu:
      if (const CMenu* menu = modal.GetMenu()) {
        PopupSeen seen{{}, modal.GetPoint(), modal.GetFlags()};
        for (unsigned i = 0; i < menu->GetMenuItemCount(); ++i) {
          const CMenu::Item* item = menu->GetItem(i);
          // An item counts as enabled only when it is neither greyed nor disabled.
          seen.items.push_back({item->id, item->text, (item->flags & (MF_GRAYED | MF_DISABLED)) == 0,
                                (item->flags & MF_CHECKED) != 0, (item->flags & MF_SEPARATOR) != 0,
                                item->popup != nullptr});
        }
        popups_.push_back(std::move(seen));
      }
      break;
    case AFXModal::Kind::kFileDialog:
      if (const CFileDialog* dialog = modal.GetFileDialog()) {
        fileDialogs_.push_back({dialog->GetTitle(), dialog->GetFilter(), dialog->GetFlags(), dialog->IsOpenDialog()});
      }
      break;
    case AFXModal::Kind::kDrag:
      if (const AFXDragLoop* drag = modal.GetDrag()) {
        drags_.push_back({drag->GetSource().GetFormats(), drag->GetAllowedEffects(), drag->GetStartRect(),
                          drag->GetSource().GetDragLabel()});
      }
      break;
    default:
      break;
  }
}

// Only the front answer is tried. On a mismatch it stays queued for a later modal, while this one
// is bound to no answer, gets no input and ends with its dismiss result.
void AFXRobot::ModalOpened(AFXModal& modal) {
  Record(modal);
  if (!answers_.empty() && Matches(*answers_.front(), modal)) {
    // The answer moves to the bound list first; what the erase then removes is the empty pointer
    // left behind.
    bound_.push_back({&modal, std::move(answers_.front())});
    answers_.erase(answers_.begin());
    return;
  }
  if (answers_.empty()) {
    AFXFailure::Report("unscripted " + modal.GetName() + " opened");
  } else {
    AFXFailure::Report(modal.GetName() + " opened, but the next scripted answer is for " + answers_.front()->Describe());
  }
  bound_.push_back({&modal, nullptr});
}

// Called when the modal's loop has run dry. True sends the loop round again; false makes it end
// with its dismiss result. Being asked again after the last step means the script did not close
// the modal, which is reported.
bool AFXRobot::ProvideInput(AFXModal& modal) {
  auto it = std::find_if(bound_.begin(), bound_.end(), [&modal](const Bound& b) { return b.modal == &modal; });
  if (it == bound_.end() || it->answer == nullptr) {
    return false;  // reported when it opened
  }
  AFXRobotAnswer& answer = *it->answer;
  if (answer.anyDialog) {
    if (answer.nextStep > 0) {
      AFXFailure::Report(modal.GetName() + " is still open after its scripted answer");
      return false;
    }
    // Marks the single press as made, so a second request shows that the press did not close the
    // dialog.
    answer.nextStep = 1;
    return PressAnswerButton(answer, modal);
  }
  if (answer.kind == AFXModal::Kind::kDialog) {
    if (answer.nextStep >= answer.steps.size()) {
      AFXFailure::Report(modal.GetName() + " is still open after its scripted steps");
      return false;
    }
    // The step may open modals of its own: the loop below this one answers them.
    const std::size_t step = answer.nextStep++;
    // The position has moved on and the action is copied before it runs. A nested modal may grow
    // the bound list and invalidate `it`, so nothing after the call uses the iterator or the
    // answer.
    AFXRobotAnswer::Step action = answer.steps[step];
    action(*this, *modal.GetDialog());
    return true;
  }
  if (answer.kind == AFXModal::Kind::kDrag) {
    if (answer.nextStep >= answer.dragSteps.size()) {
      AFXFailure::Report(modal.GetName() + " is still open after its scripted steps");
      return false;
    }
    return DoDragStep(answer.dragSteps[answer.nextStep++], modal);
  }
  // Scripted keys and moves are played one at a time; an answer without them is a single choice,
  // handled below.
  if (!answer.popupSteps.empty()) {
    if (answer.nextStep >= answer.popupSteps.size()) {
      AFXFailure::Report(modal.GetName() + " is still open after its scripted steps");
      return false;
    }
    return DoPopupStep(answer.popupSteps[answer.nextStep++], modal);
  }
  if (answer.nextStep > 0) {
    AFXFailure::Report(modal.GetName() + " is still open after its scripted answer");
    return false;
  }
  answer.nextStep = 1;
  switch (answer.kind) {
    case AFXModal::Kind::kMessageBox:
      return AnswerMessageBox(answer, modal);
    case AFXModal::Kind::kPopupMenu:
      return AnswerPopup(answer, modal);
    case AFXModal::Kind::kFileDialog:
      return AnswerFileDialog(answer, modal);
    default:
      return false;
  }
}

bool AFXRobot::AnswerMessageBox(AFXRobotAnswer& answer, AFXModal& modal) {
  // The cast needs no check: an answer of this kind is bound only after Matches has made the same
  // cast and found a box.
  auto* box = dynamic_cast<AFXMessageBoxWnd*>(modal.GetDialog());
  const std::vector<int> buttons = box->GetButtons();
  // A button the box lacks is reported and the box dismissed: asking a yes/no box for IDOK ends it
  // with IDNO.
  if (std::find(buttons.begin(), buttons.end(), answer.button) == buttons.end()) {
    AFXFailure::Report(modal.GetName() + " has no button " + std::to_string(answer.button));
    return false;
  }
  // The press is only posted here; the box ends when its loop dispatches the command to OnCommand.
  PressButton(*box, static_cast<unsigned>(answer.button));
  return true;
}

bool AFXRobot::PressAnswerButton(AFXRobotAnswer& answer, AFXModal& modal) {
  CDialog& dialog = *modal.GetDialog();
  unsigned id = static_cast<unsigned>(answer.button);
  // Runs only when no id was given, and stops at the first button whose plain text equals the
  // wanted one.
  for (std::size_t i = 0; id == 0 && i < dialog.GetChildCount(); ++i) {
    const CWnd* child = dialog.GetChild(i);
    if (dynamic_cast<const CButton*>(child) != nullptr && CMenu::PlainText(child->GetWindowText()) == answer.text) {
      id = child->GetDlgCtrlID();
    }
  }
  if (id == 0) {
    AFXFailure::Report(modal.GetName() + " has no button \"" + answer.text + "\"");
    return false;
  }
  // If the button is hidden or disabled, PressButton reports it and posts nothing; the next
  // request then reports the dialog as still open and dismisses it.
  PressButton(dialog, id);
  return true;
}

bool AFXRobot::AnswerPopup(AFXRobotAnswer& answer, AFXModal& modal) {
  CMenu* menu = modal.GetMenu();
  if (answer.id == 0) {
    modal.End(0);
    return true;
  }
  const unsigned state = menu->GetMenuState(answer.id, MF_BYCOMMAND);
  // Tested before the flags, because this value means there is no such item and is not a set of
  // flags.
  if (state == kMenuNoItem) {
    AFXFailure::Report(modal.GetName() + " has no command " + std::to_string(answer.id));
    return false;
  }
  if ((state & (MF_GRAYED | MF_DISABLED)) != 0) {
    AFXFailure::Report("command " + std::to_string(answer.id) + " of the " + modal.GetName() + " is disabled");
    return false;
  }
  // Ends the menu with the command id as its result, just as 0 stands for a dismissed menu.
  modal.End(static_cast<int>(answer.id));
  return true;
}

bool AFXRobot::DoPopupStep(const AFXRobotAnswer::PopupStep& key, AFXModal& modal) {
  if (key.vk == 0 && key.ch == 0) {
    // The move goes through the loop, to the window under the mouse, as the person's does.
    CWnd* window = CWnd::FromHandle(key.window);
    if (window == nullptr) {
      AFXFailure::Report(modal.GetName() + ": moving the mouse over a window that does not exist");
      return false;
    }
    AFXEventQueue::Instance().PostInput(window, AFXMessage::Mouse(AFXMsg::kMouseMove, 0, key.point), 0);
    return true;
  }
  AFXMenuNavigator* navigator = modal.GetMenuNavigator();
  // Keys go straight to the navigator, not through the queue. False means that it had no use for
  // the key, which fails the step and dismisses the menu.
  const bool taken = navigator != nullptr && (key.vk != 0 ? navigator->OnKeyDown(key.vk) : navigator->OnChar(key.ch));
  if (!taken) {
    AFXFailure::Report(modal.GetName() + " has no use for " +
                       (key.vk != 0 ? "key " + std::to_string(key.vk) : "the letter " + RZEncodeUtf8(key.ch)));
    return false;
  }
  return true;
}

bool AFXRobot::AnswerFileDialog(AFXRobotAnswer& answer, AFXModal& modal) {
  if (answer.button != IDOK) {
    modal.End(IDCANCEL);
    return true;
  }
  // The path is given to the dialog before the modal ends; when it is refused, the modal is
  // dismissed instead of ending with IDOK.
  if (!modal.GetFileDialog()->Choose(answer.text)) {
    AFXFailure::Report(modal.GetName() + " cannot choose " + answer.text + ": the file must exist");
    return false;
  }
  modal.End(IDOK);
  return true;
}

// Acts on the drag loop directly instead of posting mouse input. A move over a missing or hidden
// window is reported and gives no input, so the drag ends as dismissed.
bool AFXRobot::DoDragStep(const AFXRobotAnswer::DragStep& step, AFXModal& modal) {
  AFXDragLoop& drag = *modal.GetDrag();
  switch (step.action) {
    case AFXRobotAnswer::DragStep::Action::kMove: {
      CWnd* window = CWnd::FromHandle(step.window);
      if (window == nullptr) {
        AFXFailure::Report(modal.GetName() + ": moving over a window that does not exist");
        return false;
      }
      if (!window->IsWindowVisible()) {
        AFXFailure::Report(modal.GetName() + ": moving over hidden window " + std::to_string(step.windowId));
        return false;
      }
      drag.MoveTo(window, step.point ? *step.point : window->GetClientRect().CenterPoint(), step.keys);
      return true;
    }
    case AFXRobotAnswer::DragStep::Action::kDrop:
      drag.Drop();
      return true;
    case AFXRobotAnswer::DragStep::Action::kCancel:
      drag.Cancel();
      return true;
  }
  return false;
}

// Reports steps the modal never reached: 5 scripted steps with 3 played leave 2 unused. Kinds
// without steps count 0 and are never reported here.
void AFXRobot::ModalClosed(AFXModal& modal) {
  auto it = std::find_if(bound_.begin(), bound_.end(), [&modal](const Bound& b) { return b.modal == &modal; });
  if (it == bound_.end()) {
    return;
  }
  if (const AFXRobotAnswer* answer = it->answer.get()) {
    const std::size_t steps = answer->kind == AFXModal::Kind::kDialog      ? answer->steps.size()
                              : answer->kind == AFXModal::Kind::kDrag      ? answer->dragSteps.size()
                              : answer->kind == AFXModal::Kind::kPopupMenu ? answer->popupSteps.size()
                                                                           : 0;
    if (answer->nextStep < steps) {
      AFXFailure::Report(modal.GetName() + " closed with " + std::to_string(steps - answer->nextStep) +
                         " scripted steps unused");
    }
  }
  // Destroys the answer along with its binding, so a script object kept from it must not be used
  // after this.
  bound_.erase(it);
}
