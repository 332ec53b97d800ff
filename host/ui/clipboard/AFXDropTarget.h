#pragma once
// What a window answers when data is dragged over it. An object registers as the drop
// target of a window (a window may be its own target, deriving from this class); the drag
// loop gives the data to the registered target of the window under the cursor or of its
// nearest ancestor that has one, as desktops do, so a control inside a dialog takes drops
// unless it registers a target of its own.
//
// Points are in the client coordinates of the window the target was registered for.
#include "host/ui/CPoint.h"
#include "host/ui/clipboard/AFXDropEffect.h"

class AFXDataObject;
class CWnd;

class AFXDropTarget {
 public:
  AFXDropTarget() = default;
  AFXDropTarget(const AFXDropTarget&) = delete;
  AFXDropTarget& operator=(const AFXDropTarget&) = delete;
  // Revokes every registration, so that no drag reaches a target that went.
  virtual ~AFXDropTarget();

  // Makes this object the target of drops on `window`. Refused (false) when the window
  // does not exist or another target holds it; registering again for the same window is
  // accepted.
  bool Register(CWnd* window);
  // Stops taking drops on every window it was registered for.
  void Revoke();
  // The target registered for the window itself (ancestors not asked); null when none.
  static AFXDropTarget* FromWindow(const CWnd* window);

  // The data is over `point`: answer whether a drop there would be taken, and show where
  // it would go (the insertion point). Asked at every move, the first one included.
  virtual bool DragOver(AFXDataObject* data, CPoint point) = 0;
  // The data left (to another window, or the drag was cancelled or refused): take the
  // mark away.
  virtual void DragLeave() = 0;
  // The data is dropped at `point` with `effect` (DROPEFFECT_COPY or DROPEFFECT_MOVE), after
  // the last DragOver at that point accepted it; non-zero when something was taken. The
  // mark is the target's to take away.
  virtual int Drop(AFXDataObject* data, DROPEFFECT effect, CPoint point) = 0;

 protected:
  // Called during Drop by a target that took a moved drop as a copy: the drag then reports
  // a copy, so the source keeps what it dragged.
  void TakeAsCopy() { takenAsCopy_ = true; }

 private:
  friend class AFXDragLoop;
  bool takenAsCopy_ = false;
};
