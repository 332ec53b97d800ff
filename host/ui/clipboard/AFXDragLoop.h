#pragma once
// The loop of a drag and drop: a modal loop (AFXModal::Kind::kDrag) that a data source's
// DoDragDrop runs. Whoever drives the modals (the robot in tests, the front end in the
// presented program) moves the mouse with the data over windows and drops or cancels it
// through the open loop (AFXModal::GetDrag), as the person does with the mouse.
//
// - The drag needs a mouse button held when it starts; without one (a selection made with
//   the keyboard, a click whose release is already queued) it ends at once, no modal
//   opening. The input already queued is handled first, since it happened before the drag.
// - It begins once the mouse leaves the start rectangle; a drop inside it was a click, and
//   drops nothing.
// - Over a window, the data goes to the drop target of that window or of its nearest
//   ancestor that has one (AFXDropTarget); a window inside a disabled one takes no drop.
// - The effect is move, or copy while Ctrl is held, as on a desktop, kept to what the source
//   allows: when it allows only one, that one. A target that refuses the data, or a drop it
//   does not take, gives none, as does a cancel.
#include <optional>

#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDropEffect.h"

class AFXDataSource;
class AFXDropTarget;
class AFXModal;

class AFXDragLoop {
 public:
  AFXDragLoop(const AFXDragLoop&) = delete;
  AFXDragLoop& operator=(const AFXDragLoop&) = delete;

  // Runs a drag of the source's data (AFXDataSource::DoDragDrop). `startRect` is in screen
  // coordinates; null: the drag begins at the first move. Returns the effect of the drop.
  // A drag started while another runs is refused (none).
  static DROPEFFECT Run(AFXDataSource& source, DROPEFFECT allowed, const CRect* startRect);
  // Data from outside the program (a file the person dropped from the desktop) dropped as a
  // copy at `point` of `window` (client coordinates): the target is found as a drag finds
  // it, asked whether it takes the data, then given it. Returns the effect: none when no
  // target took it, or while a drag runs.
  static DROPEFFECT DropFromOutside(AFXDataSource& source, CWnd* window, CPoint point);

  // --- What the driver does ---

  // The mouse is at `point` of `window` (client coordinates), the drag's button held and
  // besides it the modifiers `keys` (MK_SHIFT, MK_CONTROL, MK_ALT). The window under the
  // point is found within the window's top-level window, as a click finds it; a point
  // outside that window is over no window.
  void MoveTo(CWnd* window, CPoint point, unsigned keys = 0);
  // The button is released where the mouse is. Ends the loop.
  void Drop();
  // Escape. Ends the loop with nothing dropped.
  void Cancel();

  // --- What the person sees ---

  const AFXDataSource& GetSource() const { return source_; }
  DROPEFFECT GetAllowedEffects() const { return allowed_; }
  const std::optional<CRect>& GetStartRect() const { return startRect_; }
  // Whether the mouse has left the start rectangle.
  bool HasBegun() const { return begun_; }
  // The window whose drop target the data is over; null when none.
  CWnd* GetTargetWindow() const;
  // What a drop now would do: none where no target takes the data.
  DROPEFFECT GetEffect() const { return effect_; }

 private:
  AFXDragLoop(AFXDataSource& source, DROPEFFECT allowed, const CRect* startRect, unsigned button, AFXModal& modal);

  // The target the data is over, while it is still registered for its window.
  AFXDropTarget* CurrentTarget() const;
  // Tells the target the data is over that it left.
  void Leave();
  DROPEFFECT ChooseEffect(unsigned keys) const;

  AFXDataSource& source_;
  AFXDataObject data_;
  DROPEFFECT allowed_;
  std::optional<CRect> startRect_;
  unsigned button_;  // the MK_ flag of the button that drags
  AFXModal& modal_;
  bool begun_ = false;
  unsigned keys_ = 0;
  AFXHandle targetWindow_ = 0;
  AFXDropTarget* target_ = nullptr;
  CPoint point_;  // in the target window's client coordinates
  DROPEFFECT effect_ = DROPEFFECT_NONE;
};
