#pragma once
// The process's one event queue. Posted messages and input wait here in order; the loop
// (the robot's actions, the modal loops, the presented program) takes them one at a time:
// input first sets the key state of its moment, then is offered to the target's
// PreTranslateMessage chain (accelerators, dialog keys), then dispatched. When the queue is
// empty the loop's idle work refreshes command states and paints invalid windows.
// Messages for windows that went meanwhile are dropped.
#include <cstddef>
#include <deque>

#include "host/ui/AFXMessage.h"
#include "host/ui/CWnd.h"

class AFXEventQueue {
 public:
  static AFXEventQueue& Instance();

  // False (nothing queued) when there is no window.
  bool Post(CWnd* target, const AFXMessage& message);
  // Input from the person: `mkFlags` are the keys and buttons held at that moment.
  bool PostInput(CWnd* target, const AFXMessage& message, unsigned mkFlags);

  bool IsEmpty() const { return entries_.empty(); }
  std::size_t GetCount() const { return entries_.size(); }

  // Takes the first message and handles it; false when the queue was empty.
  bool DispatchOne();
  // Handles messages until the queue is empty, then does the idle work.
  void RunUntilIdle();
  // The idle work: every visible top-level window (and so its descendants) gets
  // kIdleUpdateCmdUI, then invalid visible windows are painted.
  void Idle();
  // Drops everything queued, a quit request too.
  void Clear() {
    entries_.clear();
    quitPosted_ = false;
  }

  // Asks the program to end: its main loop stops at its next turn, as it does when the
  // program is told to stop from outside. Whoever posts it has asked its windows first.
  void PostQuit() { quitPosted_ = true; }
  bool IsQuitPosted() const { return quitPosted_; }

  // The window that the input now being pre-translated is for, so that an ancestor's
  // PreTranslateMessage knows whose message it sees; null outside that moment.
  CWnd* GetInputTarget() const { return CWnd::FromHandle(inputTarget_); }
  // Where the mouse was at the last mouse input taken, in screen coordinates: where a menu
  // opened "at the cursor" shows.
  CPoint GetCursorPos() const { return cursor_; }

 private:
  struct Entry {
    AFXHandle target = 0;
    AFXMessage message;
    bool input = false;
    unsigned mkFlags = 0;
  };

  std::deque<Entry> entries_;
  AFXHandle inputTarget_ = 0;
  CPoint cursor_;
  bool quitPosted_ = false;
};
