/*
 * Runs one drag at a time as a modal loop and reports the effect of its drop. Run settles queued
 * input, opens the modal and hands it the loop; the driver then calls MoveTo as the mouse moves
 * and finishes with Drop or Cancel, which end the modal with the result. MoveTo remembers the
 * target, point and effect that a later Drop uses, and CurrentTarget checks that a remembered
 * target is still registered. DropFromOutside makes the same target search without any loop.
 */
#include "host/ui/clipboard/AFXDragLoop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXModal.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXDropTarget.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

constexpr unsigned kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
constexpr unsigned kModifiers = MK_SHIFT | MK_CONTROL | MK_ALT;

// The button held now that drags (the left one first); 0 when none is held.
unsigned HeldButton() {
  const unsigned held = AFXKeyState::Get();
  for (unsigned button : {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON}) {
    if ((held & button) != 0) {
      return button;
    }
  }
  return 0;
}

// How failures and the robot name the drag: by the formats it carries.
std::string Describe(const AFXDataSource& source) {
  std::string name = "drag of";
  const char* separator = " ";
  for (unsigned format : source.GetFormats()) {
    const std::string registered = AFXSystemClipboard::Instance().GetFormatName(format);
    // The separator changes after the first entry: an unnamed format 5 followed by one named Rows
    // gives: drag of format 5, "Rows".
    name += separator + (registered.empty() ? "format " + std::to_string(format) : "\"" + registered + "\"");
    separator = ", ";
  }
  return source.GetFormats().empty() ? "drag of nothing" : name;
}

// The deepest visible window under a screen point within a top-level window; null outside it.
CWnd* WindowAt(CWnd* top, CPoint screen) {
  if (!top->IsWindowVisible()) {
    return nullptr;
  }
  CPoint client = screen;
  top->ScreenToClient(&client);
  return top->GetClientRect().PtInRect(client) ? top->ChildWindowFromPoint(client) : nullptr;
}

// The window whose drop target takes drops on `window`: itself or its nearest ancestor that
// has one; null when none has, or when the window lies inside a disabled one.
CWnd* DropWindowOf(CWnd* window) {
  CWnd* found = nullptr;
  // The walk goes on to the top even after a target is found, since a disabled ancestor further up
  // still rules out the drop.
  for (CWnd* w = window; w != nullptr; w = w->GetParent()) {
    if (!w->IsWindowEnabled()) {
      return nullptr;
    }
    if (found == nullptr && AFXDropTarget::FromWindow(w) != nullptr) {
      found = w;
    }
  }
  return found;
}

bool DragRunning() {
  const std::vector<AFXModal*>& open = AFXModal::GetOpen();
  return std::any_of(open.begin(), open.end(), [](const AFXModal* m) { return m->GetKind() == AFXModal::Kind::kDrag; });
}

}  // namespace

DROPEFFECT AFXDragLoop::Run(AFXDataSource& source, DROPEFFECT allowed, const CRect* startRect) {
  allowed &= DROPEFFECT_COPY | DROPEFFECT_MOVE;
  if (allowed == DROPEFFECT_NONE || DragRunning()) {
    return DROPEFFECT_NONE;
  }
  // The input already queued happened before the drag began: a release in it ends the drag
  // before it begins.
  AFXEventQueue& queue = AFXEventQueue::Instance();
  while (HeldButton() != 0 && queue.DispatchOne()) {
  }
  const unsigned button = HeldButton();
  if (button == 0) {
    return DROPEFFECT_NONE;
  }
  AFXModal modal(AFXModal::Kind::kDrag, Describe(source));
  AFXDragLoop loop(source, allowed, startRect, button, modal);
  modal.SetDrag(&loop);
  const int effect = modal.Run(static_cast<int>(DROPEFFECT_NONE));
  // A drag that the driver left without a drop or a cancel leaves its target too.
  loop.Leave();
  // MoveTo marks the button as held and Cancel does not undo it, so it is cleared here however the
  // loop ended.
  AFXKeyState::Set(AFXKeyState::Get() & ~kButtons);
  return static_cast<DROPEFFECT>(effect);
}

DROPEFFECT AFXDragLoop::DropFromOutside(AFXDataSource& source, CWnd* window, CPoint point) {
  if (window == nullptr || !window->IsWindow() || DragRunning()) {
    return DROPEFFECT_NONE;
  }
  CPoint screen = point;
  window->ClientToScreen(&screen);
  CWnd* dropWindow = DropWindowOf(WindowAt(window->GetTopLevelParent(), screen));
  if (dropWindow == nullptr) {
    return DROPEFFECT_NONE;
  }
  AFXDropTarget* target = AFXDropTarget::FromWindow(dropWindow);
  AFXDataObject data;
  data.Attach(&source);
  CPoint client = screen;
  dropWindow->ScreenToClient(&client);
  if (!target->DragOver(&data, client)) {
    // DragOver may have drawn a mark even though it refused, so the target is told to remove it.
    target->DragLeave();
    return DROPEFFECT_NONE;
  }
  return target->Drop(&data, DROPEFFECT_COPY, client) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

AFXDragLoop::AFXDragLoop(AFXDataSource& source, DROPEFFECT allowed, const CRect* startRect, unsigned button,
                         AFXModal& modal)
    : source_(source), allowed_(allowed), button_(button), modal_(modal) {
  data_.Attach(&source_);
  if (startRect != nullptr) {
    startRect_ = *startRect;
  }
}

void AFXDragLoop::MoveTo(CWnd* window, CPoint point, unsigned keys) {
  if (modal_.IsEnded()) {
    return;
  }
  keys_ = keys & kModifiers;
  AFXKeyState::Set(button_ | keys_);
  CWnd* over = nullptr;
  CPoint screen = point;
  if (window != nullptr && window->IsWindow()) {
    window->ClientToScreen(&screen);
    over = WindowAt(window->GetTopLevelParent(), screen);
  }
  if (!begun_) {
    // A point over no window counts as outside the rectangle too. Once set, begun_ stays set, so
    // coming back into the rectangle does not turn the drag back into a click.
    if (over != nullptr && startRect_ && startRect_->PtInRect(screen)) {
      return;
    }
    begun_ = true;
  }
  CWnd* dropWindow = DropWindowOf(over);
  if (dropWindow != GetTargetWindow()) {
    Leave();
  }
  if (dropWindow == nullptr) {
    return;
  }
  targetWindow_ = dropWindow->GetSafeHwnd();
  target_ = AFXDropTarget::FromWindow(dropWindow);
  point_ = screen;
  dropWindow->ScreenToClient(&point_);
  // A refusing target stays recorded with no effect, so it still gets DragLeave when the mouse
  // moves on.
  effect_ = target_->DragOver(&data_, point_) ? ChooseEffect(keys_) : DROPEFFECT_NONE;
}

void AFXDragLoop::Drop() {
  if (modal_.IsEnded()) {
    return;
  }
  AFXDropTarget* target = CurrentTarget();
  const DROPEFFECT effect = effect_;
  DROPEFFECT result = DROPEFFECT_NONE;
  // The button is released before the target is called, so that code reading the key state during
  // the drop sees only the modifiers.
  AFXKeyState::Set(keys_);
  if (target != nullptr && effect != DROPEFFECT_NONE) {
    // Told of the drop instead of the leaving.
    targetWindow_ = 0;
    target_ = nullptr;
    effect_ = DROPEFFECT_NONE;
    // The flag lives in the target and outlasts a drag, so an earlier TakeAsCopy must not count
    // here.
    target->takenAsCopy_ = false;
    if (target->Drop(&data_, effect, point_) != 0) {
      result = target->takenAsCopy_ ? DROPEFFECT_COPY : effect;
    }
  } else {
    Leave();
  }
  modal_.End(static_cast<int>(result));
}

void AFXDragLoop::Cancel() {
  if (modal_.IsEnded()) {
    return;
  }
  Leave();
  modal_.End(static_cast<int>(DROPEFFECT_NONE));
}

CWnd* AFXDragLoop::GetTargetWindow() const {
  return CurrentTarget() != nullptr ? CWnd::FromHandle(targetWindow_) : nullptr;
}

AFXDropTarget* AFXDragLoop::CurrentTarget() const {
  // Window and target are looked up anew: a destroyed window or a revoked registration no longer
  // matches, and target_ is compared without being dereferenced.
  CWnd* window = CWnd::FromHandle(targetWindow_);
  return target_ != nullptr && AFXDropTarget::FromWindow(window) == target_ ? target_ : nullptr;
}

void AFXDragLoop::Leave() {
  AFXDropTarget* target = CurrentTarget();
  // Cleared before DragLeave runs, so a second Leave, such as the one in Run after the modal,
  // finds nothing to tell.
  targetWindow_ = 0;
  target_ = nullptr;
  effect_ = DROPEFFECT_NONE;
  if (target != nullptr) {
    target->DragLeave();
  }
}

DROPEFFECT AFXDragLoop::ChooseEffect(unsigned keys) const {
  const DROPEFFECT wanted = (keys & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  // With only copy allowed (1) and no Ctrl, wanted is move (2); 1 & 2 is 0, so copy is returned.
  return (allowed_ & wanted) != 0 ? wanted : allowed_;
}
