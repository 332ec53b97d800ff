#pragma once
// One modal interaction in progress (a message box, a dialog, a pop-up menu, a file dialog,
// a drag). Run() spins a nested loop over the process's event queue until the
// modal ends, asking the modal driver for input whenever the queue runs dry, exactly as the
// presented program's loop does with real input.
#include <string>
#include <vector>

#include "host/ui/CPoint.h"

class AFXDragLoop;
class AFXMenuNavigator;
class CDialog;
class CFileDialog;
class CMenu;

class AFXModal {
 public:
  enum class Kind { kMessageBox, kDialog, kPopupMenu, kFileDialog, kDrag };

  // `name` is how failures name it: "message box \"...\"", "dialog 9112", "pop-up menu".
  AFXModal(Kind kind, std::string name);
  AFXModal(const AFXModal&) = delete;
  AFXModal& operator=(const AFXModal&) = delete;

  Kind GetKind() const { return kind_; }
  const std::string& GetName() const { return name_; }

  // What the modal shows: a dialog (message boxes are dialogs too), a menu, a file dialog or
  // the drag loop, set by the one that opens it.
  CDialog* GetDialog() const { return dialog_; }
  void SetDialog(CDialog* dialog) { dialog_ = dialog; }
  CMenu* GetMenu() const { return menu_; }
  void SetMenu(CMenu* menu) { menu_ = menu; }
  // What the keyboard does in an open pop-up menu; null for other modals.
  AFXMenuNavigator* GetMenuNavigator() const { return navigator_; }
  void SetMenuNavigator(AFXMenuNavigator* navigator) { navigator_ = navigator; }
  CFileDialog* GetFileDialog() const { return fileDialog_; }
  void SetFileDialog(CFileDialog* fileDialog) { fileDialog_ = fileDialog; }
  AFXDragLoop* GetDrag() const { return drag_; }
  void SetDrag(AFXDragLoop* drag) { drag_ = drag; }

  // Where and how a pop-up menu was started: a screen point and flags. (A drag's start is
  // its loop's.)
  void SetPlacement(CPoint point, unsigned flags) {
    point_ = point;
    flags_ = flags;
  }
  CPoint GetPoint() const { return point_; }
  unsigned GetFlags() const { return flags_; }

  void End(int result);
  bool IsEnded() const { return ended_; }
  int GetResult() const { return result_; }

  // Runs the nested loop until End. When the driver has no more input (or there is no
  // driver), the modal ends with `dismissResult`. Returns the result.
  int Run(int dismissResult);

  // The modals running now, outermost first.
  static const std::vector<AFXModal*>& GetOpen();

 private:
  Kind kind_;
  std::string name_;
  CDialog* dialog_ = nullptr;
  CMenu* menu_ = nullptr;
  AFXMenuNavigator* navigator_ = nullptr;
  CFileDialog* fileDialog_ = nullptr;
  AFXDragLoop* drag_ = nullptr;
  CPoint point_;
  unsigned flags_ = 0;
  bool ended_ = false;
  int result_ = 0;
};
