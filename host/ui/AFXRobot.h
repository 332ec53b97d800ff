#pragma once
// The person of a test (or of a scripted run of the program). It acts on windows (clicks,
// keys, text, wheel turns), each action followed by the event loop running until idle; and
// before an action it queues what it will do in each modal that the action opens, in the
// order they open: which message box is expected and which button is pressed, which dialog
// and what is done in it, which pop-up item is chosen (or which keys are pressed in the
// pop-up), which file is picked, where a drag goes and whether it is dropped.
//
// A modal that opens with no answer queued for it, an answer that does not fit the modal
// that opened, and an answer left unused (Verify, or the robot's end) are failures reported
// through AFXFailure, naming the modal.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/AFXDialogScript.h"
#include "host/ui/AFXDragScript.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/AFXModalDriver.h"
#include "host/ui/AFXPopupScript.h"
#include "host/ui/AFXRobotAnswer.h"
#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"
#include "host/ui/clipboard/AFXDropEffect.h"

class AFXDataSource;
class CDialog;
class CMenu;
class CWnd;

class AFXRobot : public AFXModalDriver {
 public:
  // What a message box showed.
  struct MessageBoxSeen {
    unsigned stringId = 0;
    std::string text;
    std::string caption;
    unsigned icon = 0;          // MB_ICON... or 0
    std::vector<int> buttons;   // IDOK, IDCANCEL, IDYES, IDNO in display order
  };
  // An item of a pop-up menu as it showed (after its update handlers).
  struct MenuItemSeen {
    unsigned id = 0;            // 0 for separators and sub-menus
    std::string text;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
    bool popup = false;
  };
  struct PopupSeen {
    std::vector<MenuItemSeen> items;
    CPoint point;
    unsigned flags = 0;
  };
  struct FileDialogSeen {
    std::string title;
    std::string filter;
    unsigned flags = 0;
    bool open = true;
  };
  // What a drag carried and allowed.
  struct DragSeen {
    std::vector<unsigned> formats;  // in the order the source offers them
    DROPEFFECT allowedEffects = DROPEFFECT_NONE;
    std::optional<CRect> startRect;  // screen coordinates
    std::string label;               // what is shown under the mouse
  };

  // Installs itself as the modal driver until it goes.
  AFXRobot();
  AFXRobot(const AFXRobot&) = delete;
  AFXRobot& operator=(const AFXRobot&) = delete;
  // Verifies, then puts back the driver that was installed before.
  ~AFXRobot() override;

  // --- Actions (points in the window's client coordinates; the middle when omitted) ---

  void Click(CWnd* window, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  void DoubleClick(CWnd* window, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  void RightClick(CWnd* window, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  void MiddleClick(CWnd* window, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  void MoveMouse(CWnd* window, CPoint point, unsigned mkFlags = 0);
  // `notches` turns of the wheel (positive: away from the person).
  void Wheel(CWnd* window, int notches, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  // Characters to the focused window.
  void Type(const std::string& text);
  // Focuses `field` first.
  void Type(CWnd* field, const std::string& text);
  // A key with modifiers to the focused window (a character follows for keys that make one:
  // Return, Tab, Backspace, Escape, Space, when no Ctrl or Alt is held).
  void Key(unsigned vk, unsigned mkFlags = 0);
  // Presses the left button at the point and, unless the press starts a drag (whose
  // scripted answer then moves, and drops or cancels), lets go of it there. (Click lets go
  // at once: a drag that a click starts ends as it begins.)
  void DragFrom(CWnd* window, std::optional<CPoint> point = std::nullopt, unsigned mkFlags = 0);
  // Drops data from outside the program (a file from the desktop) at the point of the
  // window (AFXDragLoop::DropFromOutside), then handles what the drop set going.
  DROPEFFECT DropFromOutside(AFXDataSource& source, CWnd* window, CPoint point);
  // Opens the menu bar of `frame` down to the command (its pop-up refreshed through the
  // update handlers) and chooses it; a missing or disabled command is a failure.
  void ChooseMenuCommand(CWnd* frame, unsigned command);
  // Opens the menu bar the same way without choosing: the pop-up holding the command, as the
  // person sees it; null (and a failure) when the command is not there.
  CMenu* OpenMenuTo(CWnd* frame, unsigned command);

  // --- Answers for the modals the next actions open ---

  AFXRobot& ExpectMessageBox(unsigned stringId, int button);
  AFXRobot& ExpectMessageBoxText(const std::string& text, int button);
  AFXDialogScript ExpectDialog(unsigned templateId);
  // 0 dismisses the menu without a choice.
  AFXRobot& ChoosePopupItem(unsigned command);
  // The next message box or dialog, whichever it is, is ended with its button `buttonId`,
  // or with the button whose text reads `buttonText` ("&" marks aside).
  AFXRobot& PressInNextModal(unsigned buttonId);
  AFXRobot& PressInNextModal(const std::string& buttonText);
  // The keys pressed in the next pop-up menu.
  AFXPopupScript ExpectPopup();
  AFXRobot& ChooseFile(const std::string& path);
  AFXRobot& CancelFileDialog();
  AFXDragScript ExpectDrag();

  // Reports every answer still queued, then forgets them.
  void Verify();
  std::size_t GetPendingAnswerCount() const { return answers_.size(); }

  // --- What the modals showed ---

  const std::vector<MessageBoxSeen>& GetMessageBoxes() const { return messageBoxes_; }
  // Null when no message box showed.
  const MessageBoxSeen* GetLastMessageBox() const;
  const std::vector<PopupSeen>& GetPopups() const { return popups_; }
  const std::vector<FileDialogSeen>& GetFileDialogs() const { return fileDialogs_; }
  const std::vector<DragSeen>& GetDrags() const { return drags_; }

  // --- The modal driver ---

  void ModalOpened(AFXModal& modal) override;
  bool ProvideInput(AFXModal& modal) override;
  void ModalClosed(AFXModal& modal) override;

  // The input behind the actions, queued without running the loop (dialog steps use them
  // while the modal's own loop runs).
  // A press and release of a mouse button (`down`/`up`: kLButtonDown/kLButtonUp, ...), with
  // the double-click message in between when `twice`.
  void PostClick(CWnd* window, std::optional<CPoint> point, unsigned mkFlags, AFXMsg down, AFXMsg up, bool twice);
  void PostType(CWnd* target, const std::string& text);
  void PostKey(unsigned vk, unsigned mkFlags);
  void PressButton(CDialog& dialog, unsigned buttonId);
  // How failures name an open dialog: its modal's name ("dialog 9112", "message box ...").
  std::string NameOf(const CDialog& dialog) const;

 private:
  struct Bound {
    AFXModal* modal;
    std::unique_ptr<AFXRobotAnswer> answer;  // null: the modal was not scripted
  };

  void Run();
  // The window under a point of `window` that gets the mouse (the capture holder first),
  // with the point in its client coordinates; null (after a failure report) when the
  // window cannot be clicked.
  CWnd* MouseTarget(CWnd* window, std::optional<CPoint> point, CPoint* targetPoint, const char* action);
  bool Matches(const AFXRobotAnswer& answer, AFXModal& modal) const;
  bool AnswerMessageBox(AFXRobotAnswer& answer, AFXModal& modal);
  bool PressAnswerButton(AFXRobotAnswer& answer, AFXModal& modal);
  bool AnswerPopup(AFXRobotAnswer& answer, AFXModal& modal);
  bool DoPopupStep(const AFXRobotAnswer::PopupStep& step, AFXModal& modal);
  bool AnswerFileDialog(AFXRobotAnswer& answer, AFXModal& modal);
  bool DoDragStep(const AFXRobotAnswer::DragStep& step, AFXModal& modal);
  void Record(AFXModal& modal);

  AFXModalDriver* previous_;
  std::vector<std::unique_ptr<AFXRobotAnswer>> answers_;
  std::vector<Bound> bound_;
  std::vector<MessageBoxSeen> messageBoxes_;
  std::vector<PopupSeen> popups_;
  std::vector<FileDialogSeen> fileDialogs_;
  std::vector<DragSeen> drags_;
};
