/*
 * Queues messages and input first in, first out, and drives dispatch, command refresh and
 * painting. Entries name their window by handle, not pointer, because a handler may destroy
 * windows; the handle is looked up again after calls that can do so. Input passes through key
 * state, cursor, enabled check and pre-translation before it reaches SendMessage, while posted
 * messages go there directly.
 */
#include "host/ui/AFXEventQueue.h"

#include <vector>

#include "host/ui/AFXKeyState.h"

namespace {

// The character a key makes when no Ctrl or Alt is held (0: none). Letters and digits come
// through typing instead.
unsigned CharOfKey(unsigned vk, unsigned mkFlags) {
  if ((mkFlags & (MK_CONTROL | MK_ALT)) != 0) {
    return 0;
  }
  switch (vk) {
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_BACK: return 0x08;
    case VK_ESCAPE: return 0x1B;
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

bool EnabledWithAncestors(const CWnd* window) {
  for (const CWnd* w = window; w != nullptr; w = w->GetParent()) {
    if (!w->IsWindowEnabled()) {
      return false;
    }
  }
  return true;
}

void PaintTree(CWnd* window) {
  if (!window->IsWindowVisible()) {
    return;
  }
  // Painting runs window code that may destroy the window, so the handle is taken first and
  // compared before the pointer is used again.
  const AFXHandle handle = window->GetSafeHwnd();
  window->UpdateWindow();
  if (CWnd::FromHandle(handle) != window) {
    return;
  }
  // Handles are collected before any child paints, so a child that vanishes or a list that changes
  // meanwhile does not upset the walk.
  std::vector<AFXHandle> children;
  for (std::size_t i = 0; i < window->GetChildCount(); ++i) {
    children.push_back(window->GetChild(i)->GetSafeHwnd());
  }
  for (AFXHandle h : children) {
    if (CWnd* child = CWnd::FromHandle(h)) {
      PaintTree(child);
    }
  }
}

std::vector<AFXHandle> TopLevelHandles() {
  std::vector<AFXHandle> handles;
  for (CWnd* window : CWnd::GetTopLevelWindows()) {
    handles.push_back(window->GetSafeHwnd());
  }
  return handles;
}

}  // namespace

AFXEventQueue& AFXEventQueue::Instance() {
  static AFXEventQueue queue;
  return queue;
}

bool AFXEventQueue::Post(CWnd* target, const AFXMessage& message) {
  if (target == nullptr || !target->IsWindow()) {
    return false;
  }
  entries_.push_back(Entry{target->GetSafeHwnd(), message, false, 0});
  return true;
}

bool AFXEventQueue::PostInput(CWnd* target, const AFXMessage& message, unsigned mkFlags) {
  if (target == nullptr || !target->IsWindow()) {
    return false;
  }
  entries_.push_back(Entry{target->GetSafeHwnd(), message, true, mkFlags});
  return true;
}

bool AFXEventQueue::DispatchOne() {
  if (entries_.empty()) {
    return false;
  }
  // The entry leaves the queue before any handler runs, since a handler may post, clear or
  // dispatch further messages itself.
  Entry entry = std::move(entries_.front());
  entries_.pop_front();
  CWnd* target = CWnd::FromHandle(entry.target);
  if (target == nullptr) {
    // A dropped message still counts as taken; false would make RunUntilIdle stop with entries
    // left.
    return true;
  }
  if (entry.input) {
    // Key state and cursor are updated before the enabled check, so input to a disabled window
    // still moves them.
    AFXKeyState::Set(entry.mkFlags);
    if (entry.message.IsMouse()) {
      cursor_ = entry.message.Get<AFXMouseMsg>().point;
      target->ClientToScreen(&cursor_);
    }
    // Disabled windows (and those inside a disabled window, such as the owner of a modal
    // dialog) take no input.
    if (!EnabledWithAncestors(target)) {
      return true;
    }
    inputTarget_ = entry.target;
    bool translated = false;
    for (CWnd* w = target; w != nullptr && !translated;) {
      CWnd* parent = w->GetParent();
      // The parent's handle is read beforehand because PreTranslateMessage may destroy `w`; the
      // walk then continues from the parent if it still exists.
      const AFXHandle parentHandle = parent != nullptr ? parent->GetSafeHwnd() : 0;
      translated = w->PreTranslateMessage(entry.message);
      w = CWnd::FromHandle(parentHandle);
    }
    inputTarget_ = 0;
    if (translated) {
      return true;
    }
    target = CWnd::FromHandle(entry.target);
    if (target == nullptr) {
      return true;
    }
  }
  target->SendMessage(entry.message);
  if (entry.input && entry.message.kind == AFXMsg::kKeyDown) {
    if (unsigned ch = CharOfKey(entry.message.Get<AFXKeyMsg>().key, entry.mkFlags)) {
      // Goes to the front so that the character directly follows its key, ahead of input already
      // waiting. If the key handler destroyed the window, the next DispatchOne drops it.
      entries_.push_front(Entry{entry.target, AFXMessage::Char(ch), true, entry.mkFlags});
    }
  }
  return true;
}

void AFXEventQueue::RunUntilIdle() {
  do {
    while (DispatchOne()) {
    }
    // Idle work may post messages itself, so the outer loop repeats until the queue is still empty
    // afterwards.
    Idle();
  } while (!entries_.empty());
}

void AFXEventQueue::Idle() {
  const AFXMessage update = AFXMessage::IdleUpdate(false);
  for (AFXHandle h : TopLevelHandles()) {
    CWnd* window = CWnd::FromHandle(h);
    if (window != nullptr && window->IsWindowVisible()) {
      window->SendMessage(update);
      if (window->IsWindow()) {
        window->SendMessageToDescendants(update);
      }
    }
  }
  // The handles are collected afresh because update handlers may have opened or closed windows;
  // painting comes second so that it shows the refreshed states.
  for (AFXHandle h : TopLevelHandles()) {
    if (CWnd* window = CWnd::FromHandle(h)) {
      PaintTree(window);
    }
  }
}
