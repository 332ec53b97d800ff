/*
 * Runs a tree of windows: creates and destroys them, turns messages into handler calls, and keeps
 * focus, capture and invalid areas. Process-wide bookkeeping maps handles to live windows, while
 * each parent owns its children through unique pointers. A message goes through SendMessage to
 * WindowProc and on to a virtual handler; several default handlers pass what they do not handle to
 * the parent. Because a handler may destroy windows, SendMessage counts nesting, and child windows
 * removed meanwhile are kept until the outermost call ends. Creation registers a window before its
 * first message, and destruction sends the last message before the handle is cleared.
 */
#include "host/ui/CWnd.h"

#include <algorithm>
#include <unordered_map>

#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXPainter.h"
#include "host/ui/CMenu.h"

namespace {

// The process's window bookkeeping: live windows by handle, the top-level ones in creation
// order, the focus and capture holders (as handles, so that a window that goes leaves no
// dangling holder), and the children taken out while a message was being handled.
struct WindowState {
  // The pointers here do not own their windows; Unregister must remove an entry before its window
  // is deleted.
  std::unordered_map<AFXHandle, CWnd*> live;
  std::vector<CWnd*> topLevel;
  // The last handle given out: creation increments it first, so the first window gets 1 and 0 is
  // left to mean no window.
  AFXHandle nextHandle = 0;
  AFXHandle focus = 0;
  AFXHandle capture = 0;
  // How many DispatchScope objects are alive; above zero, Bury postpones deletion.
  int dispatchDepth = 0;
  std::vector<std::unique_ptr<CWnd>> graveyard;
};

// The state is built on the first call, so a window created during static initialisation already
// finds it ready.
WindowState& State() {
  static WindowState state;
  return state;
}

// Deletes a window taken out of the tree: at once when no handler runs, else when the
// outermost handler returns, so that no handler is left running on a deleted object.
void Bury(std::unique_ptr<CWnd> window) {
  WindowState& state = State();
  if (state.dispatchDepth == 0) {
    window.reset();
  } else {
    state.graveyard.push_back(std::move(window));
  }
}

void FlushGraveyard() {
  WindowState& state = State();
  // Each batch moves to a local vector before it is deleted, so destructors that reach the
  // graveyard again work on a different vector. The loop repeats in case they left more windows
  // there.
  while (!state.graveyard.empty()) {
    std::vector<std::unique_ptr<CWnd>> dead = std::move(state.graveyard);
    state.graveyard.clear();
  }
}

// Marks code that runs handlers: windows buried meanwhile live until the outermost scope
// ends.
class DispatchScope {
 public:
  DispatchScope() { ++State().dispatchDepth; }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
  ~DispatchScope() {
    // The depth drops before the flush, so a window that a destructor buries at this point is
    // deleted at once instead of being queued.
    if (--State().dispatchDepth == 0) {
      FlushGraveyard();
    }
  }
};

// Takes a snapshot for loops that run handlers. Handlers may add or remove children, which would
// invalidate iterators into the vector; callers look up each handle with FromHandle and skip those
// that no longer resolve.
std::vector<AFXHandle> HandlesOf(const std::vector<std::unique_ptr<CWnd>>& children) {
  std::vector<AFXHandle> handles;
  handles.reserve(children.size());
  for (const auto& child : children) {
    handles.push_back(child->GetSafeHwnd());
  }
  return handles;
}

// Collects the tab stops under `window` in tree order; a tab stop's own children are its
// business and are not visited.
void CollectTabStops(const CWnd* window, std::vector<CWnd*>* stops) {
  for (std::size_t i = 0; i < window->GetChildCount(); ++i) {
    CWnd* child = window->GetChild(i);
    // A hidden or disabled window is skipped with its whole subtree, so an enabled control inside
    // a disabled group is no tab stop.
    if ((child->GetStyle() & WS_VISIBLE) == 0 || !child->IsWindowEnabled()) {
      continue;
    }
    if ((child->GetStyle() & WS_TABSTOP) != 0) {
      stops->push_back(child);
    } else {
      CollectTabStops(child, stops);
    }
  }
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Only reached with a live window when the owner did not call DestroyWindow; the derived
  // parts are gone, so no handler can run: the windows just leave the bookkeeping.
  if (IsWindow()) {
    // This also clears the handles of the children, so their destructors, which run when children_
    // is destroyed after this body, find nothing left to unregister.
    Unregister();
  }
}

bool CWnd::CreateEx(const AFXCreateParams& params, CWnd* owner) {
  // An object that is already a live window is refused, since creating it again would overwrite
  // its handle and leave the old entry in the map.
  if (IsWindow()) {
    return false;
  }
  AFXCreateParams topLevel = params;
  topLevel.style &= ~WS_CHILD;
  return CreateWindowImpl(topLevel, nullptr, owner);
}

CWnd* CWnd::CreateChild(std::unique_ptr<CWnd> child, const AFXCreateParams& params) {
  if (!IsWindow() || child == nullptr || child->IsWindow()) {
    return nullptr;
  }
  CWnd* raw = child.get();
  // The child joins the list before it is created, because DestroyWindow, which a refusal leads
  // to, looks for it there in order to remove and delete it.
  children_.push_back(std::move(child));
  AFXCreateParams childParams = params;
  childParams.style |= WS_CHILD;
  // A refused child has been destroyed, taken out and deleted by its DestroyWindow.
  return raw->CreateWindowImpl(childParams, this, nullptr) ? raw : nullptr;
}

bool CWnd::CreateWindowImpl(const AFXCreateParams& params, CWnd* parent, CWnd* owner) {
  // A window refused or destroyed during its creation is still readable here.
  DispatchScope scope;
  AFXCreateParams p = params;
  // The override edits a local copy, and the fields below are read from that copy afterwards. The
  // WS_CHILD bit is set again after the call, so an override cannot make it disagree with the
  // actual parent.
  PreCreateWindow(p);
  if (parent != nullptr) {
    p.style |= WS_CHILD;
  } else {
    p.style &= ~WS_CHILD;
  }
  className_ = p.className;
  text_ = p.text;
  style_ = p.style;
  rect_ = p.rect;
  id_ = p.id;
  parent_ = parent;
  owner_ = owner;

  WindowState& state = State();
  handle_ = ++state.nextHandle;
  // Registration comes before the create message, so that OnCreate already has a valid handle and
  // can add children, take the focus or be found by FromHandle.
  state.live[handle_] = this;
  if (parent == nullptr) {
    state.topLevel.push_back(this);
  }

  if (SendMessage(AFXMessage{AFXMsg::kCreate, AFXCreateMsg{&p}}) == -1) {
    DestroyWindow();
    return false;
  }
  if (!IsWindow()) {
    return false;  // it destroyed itself while being created
  }
  // Sent even though nothing was resized, so a window that lays out its children in OnSize does so
  // once at the start. It follows OnCreate, where those children are usually made.
  SendMessage(AFXMessage::Size(rect_.Width(), rect_.Height()));
  Invalidate();
  // Asked again because the size handler may have destroyed the window. The answer is computed
  // before the scope ends, which may delete this object.
  return IsWindow();
}

bool CWnd::DestroyWindow() {
  if (!IsWindow()) {
    return false;
  }
  DestroyTree();
  // A top-level window leaves the tree here, but its object stays with whoever created it and is
  // not deleted.
  if (parent_ == nullptr) {
    return true;
  }
  CWnd* parent = parent_;
  parent_ = nullptr;
  auto it = std::find_if(parent->children_.begin(), parent->children_.end(),
                         [this](const auto& c) { return c.get() == this; });
  if (it != parent->children_.end()) {
    // Ownership moves out before the erase; otherwise erasing the element would delete this object
    // in the middle of its own method.
    std::unique_ptr<CWnd> self = std::move(*it);
    parent->children_.erase(it);
    parent->Invalidate();
    Bury(std::move(self));  // may delete this object: nothing may follow
  }
  return true;
}

void CWnd::DestroyTree() {
  // The window's own destroy handling runs while its children still exist, so that it can
  // read them (a window storing its controls' state as it closes).
  SendMessage(AFXMessage::Simple(AFXMsg::kDestroy));
  // Each child goes through the same steps, so destroy messages run from parent to child while
  // handles are cleared from the deepest window upwards. A child already destroyed by a handler no
  // longer resolves and is skipped.
  for (AFXHandle h : HandlesOf(children_)) {
    if (CWnd* child = FromHandle(h)) {
      child->DestroyTree();
    }
  }
  // From here on the window no longer resolves by handle, and the children can be released.
  Unregister();
  std::vector<std::unique_ptr<CWnd>> children = std::move(children_);
  children_.clear();
  for (auto& child : children) {
    // A buried child may outlive this window in the graveyard, so its link upwards is cut first.
    child->parent_ = nullptr;
    Bury(std::move(child));
  }
}

// Removes the subtree from the bookkeeping without sending messages, which is why the destructor
// can use it too. Focus and capture held by a window in the subtree are dropped silently, with no
// kill-focus message.
void CWnd::Unregister() {
  for (auto& child : children_) {
    if (child->IsWindow()) {
      child->Unregister();
    }
  }
  WindowState& state = State();
  state.live.erase(handle_);
  // For a child window this finds nothing and changes nothing, since only parentless windows are
  // listed.
  state.topLevel.erase(std::remove(state.topLevel.begin(), state.topLevel.end(), this), state.topLevel.end());
  if (state.focus == handle_) {
    state.focus = 0;
  }
  if (state.capture == handle_) {
    state.capture = 0;
  }
  // Cleared last, because the map, focus and capture steps above still need the old value.
  handle_ = 0;
}

CWnd* CWnd::FromHandle(AFXHandle handle) {
  if (handle == 0) {
    return nullptr;
  }
  const WindowState& state = State();
  auto it = state.live.find(handle);
  return it == state.live.end() ? nullptr : it->second;
}

// Returns a copy of the list, so windows created or destroyed later do not disturb a caller's loop
// over it.
std::vector<CWnd*> CWnd::GetTopLevelWindows() { return State().topLevel; }

CWnd* CWnd::GetTopLevelParent() {
  CWnd* window = this;
  while (window->parent_ != nullptr) {
    window = window->parent_;
  }
  return window;
}

bool CWnd::IsChild(const CWnd* window) const {
  // The walk starts at the parent, so a window is not its own child, and a null argument gives
  // false.
  for (const CWnd* w = window != nullptr ? window->parent_ : nullptr; w != nullptr; w = w->parent_) {
    if (w == this) {
      return true;
    }
  }
  return false;
}

// Searches direct children only; when ids repeat, the earliest created child wins.
CWnd* CWnd::GetDlgItem(unsigned id) const {
  for (const auto& child : children_) {
    if (child->id_ == id) {
      return child.get();
    }
  }
  return nullptr;
}

// --- Geometry ---

void CWnd::GetWindowRect(CRect* rect) const { *rect = GetWindowRect(); }

// Works up the tree by mutual recursion: ClientToScreen on the parent calls this method on the
// parent in turn, until a window without a parent supplies screen coordinates. A control at (10,
// 20) inside a panel at (5, 5) of a dialog at (100, 100) ends up at (115, 125).
CRect CWnd::GetWindowRect() const {
  CRect r = rect_;
  if (parent_ != nullptr) {
    CPoint origin = r.TopLeft();
    parent_->ClientToScreen(&origin);
    r = CRect(origin, rect_.Size());
  }
  return r;
}

void CWnd::GetClientRect(CRect* rect) const { *rect = GetClientRect(); }

CRect CWnd::GetClientRect() const { return CRect(0, 0, rect_.Width(), rect_.Height()); }

void CWnd::MoveWindow(const CRect& rect, bool repaint) {
  // Compared before rect_ is overwritten, so a pure move sends no size message.
  const bool resized = rect.Size() != rect_.Size();
  rect_ = rect;
  // Before creation the rectangle is only stored, with no message and no repaint; a later creation
  // replaces it with the one from its parameters.
  if (!IsWindow()) {
    return;
  }
  if (resized) {
    SendMessage(AFXMessage::Size(rect_.Width(), rect_.Height()));
  }
  if (repaint) {
    Invalidate();
    // The area the window has left belongs to the parent, which must paint it again.
    if (parent_ != nullptr) {
      parent_->Invalidate();
    }
  }
}

void CWnd::ClientToScreen(CPoint* point) const {
  const CRect r = GetWindowRect();
  point->x += r.left;
  point->y += r.top;
}

void CWnd::ClientToScreen(CRect* rect) const {
  const CRect r = GetWindowRect();
  rect->OffsetRect(r.left, r.top);
}

void CWnd::ScreenToClient(CPoint* point) const {
  const CRect r = GetWindowRect();
  point->x -= r.left;
  point->y -= r.top;
}

void CWnd::ScreenToClient(CRect* rect) const {
  const CRect r = GetWindowRect();
  rect->OffsetRect(-r.left, -r.top);
}

// Descends one level per call, converting the point each time: (12, 8) over a child at (10, 5)
// becomes (2, 3) within that child. Disabled children are found like enabled ones. The point is
// not tested against this window itself, so one outside it still returns this window.
CWnd* CWnd::ChildWindowFromPoint(CPoint point) {
  // Earlier children lie above later ones, as in a dialog's tab order.
  for (const auto& child : children_) {
    if ((child->style_ & WS_VISIBLE) != 0 && child->rect_.PtInRect(point)) {
      return child->ChildWindowFromPoint(point - child->rect_.TopLeft());
    }
  }
  return this;
}

// --- Style, text, visibility, enabling ---

void CWnd::SetWindowText(const std::string& text) {
  // Setting the same text again causes no repaint, so callers may refresh labels as often as they
  // like.
  if (text == text_) {
    return;
  }
  text_ = text;
  Invalidate();
}

void CWnd::SetDlgItemText(unsigned id, const std::string& text) {
  if (CWnd* item = GetDlgItem(id)) {
    item->SetWindowText(text);
  }
}

std::string CWnd::GetDlgItemText(unsigned id) const {
  const CWnd* item = GetDlgItem(id);
  return item != nullptr ? item->GetWindowText() : std::string();
}

bool CWnd::ShowWindow(int command) {
  const bool wasVisible = (style_ & WS_VISIBLE) != 0;
  // Any command other than SW_HIDE counts as showing. The result is the earlier state, not whether
  // the call succeeded.
  const bool show = command != SW_HIDE;
  if (show == wasVisible) {
    return wasVisible;
  }
  if (show) {
    style_ |= WS_VISIBLE;
  } else {
    style_ &= ~WS_VISIBLE;
  }
  if (IsWindow()) {
    // The style bit has already changed, so the handler sees the new visibility.
    SendMessage(AFXMessage::Show(show));
    Invalidate();
    if (parent_ != nullptr) {
      parent_->Invalidate();
    }
  }
  return wasVisible;
}

bool CWnd::IsWindowVisible() const {
  if (!IsWindow()) {
    return false;
  }
  // Hiding a parent hides its descendants through this walk, while their own WS_VISIBLE bits stay
  // as they were and count again once the parent is shown.
  for (const CWnd* w = this; w != nullptr; w = w->parent_) {
    if ((w->style_ & WS_VISIBLE) == 0) {
      return false;
    }
  }
  return true;
}

bool CWnd::EnableWindow(bool enable) {
  const bool wasDisabled = !IsWindowEnabled();
  if (enable) {
    style_ &= ~WS_DISABLED;
  } else {
    style_ |= WS_DISABLED;
  }
  // True exactly when the state changed: wasDisabled and enable are both true when a disabled
  // window is enabled, and both false when an enabled one is disabled.
  if (wasDisabled == enable && IsWindow()) {
    Invalidate();
    CWnd* focus = GetFocus();
    // The focus is also taken from a descendant, although that descendant's own WS_DISABLED bit
    // stays clear.
    if (!enable && focus != nullptr && (focus == this || IsChild(focus))) {
      // Cleared before the message, so the handler sees no focus holder and may choose a new one
      // without it being overwritten here.
      State().focus = 0;
      focus->SendMessage(AFXMessage::Focus(AFXMsg::kKillFocus, nullptr));
    }
  }
  return wasDisabled;
}

// --- Focus, capture, tab order ---

CWnd* CWnd::SetFocus() {
  // Null therefore has two meanings for the caller: the request was refused, or no window had the
  // focus before.
  if (!IsWindow() || !IsWindowEnabled()) {
    return nullptr;
  }
  WindowState& state = State();
  CWnd* old = FromHandle(state.focus);
  // Asking again for a focus already held sends no messages.
  if (old == this) {
    return old;
  }
  // Kept in a local because the kill-focus handler may destroy this window, which sets handle_ to
  // 0.
  const AFXHandle self = handle_;
  // The new holder is recorded before the old one is told, so a GetFocus call inside the
  // kill-focus handler already returns this window.
  state.focus = self;
  if (old != nullptr) {
    old->SendMessage(AFXMessage::Focus(AFXMsg::kKillFocus, this));
  }
  // The old window may have moved the focus elsewhere, or destroyed this one.
  if (state.focus == self && FromHandle(self) == this) {
    SendMessage(AFXMessage::Focus(AFXMsg::kSetFocus, old != nullptr && old->IsWindow() ? old : nullptr));
  }
  return old;
}

CWnd* CWnd::GetFocus() { return FromHandle(State().focus); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, bool previous) const {
  std::vector<CWnd*> stops;
  CollectTabStops(this, &stops);
  if (stops.empty()) {
    return nullptr;
  }
  auto it = stops.end();
  // CollectTabStops does not look inside a tab stop, so a control nested in one is not in the
  // list. Climbing through its parents finds the tab stop that contains it; reaching this window
  // without a match falls back to the first or last stop.
  for (const CWnd* w = control; w != nullptr && w != this && it == stops.end(); w = w->parent_) {
    it = std::find(stops.begin(), stops.end(), w);
  }
  if (it == stops.end()) {
    return previous ? stops.back() : stops.front();
  }
  const std::size_t n = stops.size();
  const std::size_t i = static_cast<std::size_t>(it - stops.begin());
  // Adding n before subtracting keeps the unsigned index from wrapping below zero. With three
  // stops, going back from 0 gives (0 + 3 - 1) % 3 = 2, and going on from 2 gives 0.
  return stops[previous ? (i + n - 1) % n : (i + 1) % n];
}

CWnd* CWnd::SetCapture() {
  WindowState& state = State();
  CWnd* old = FromHandle(state.capture);
  // A window that is not created has handle 0, so its call merely clears the capture. The previous
  // holder gets no message.
  state.capture = handle_;
  return old;
}

void CWnd::ReleaseCapture() { State().capture = 0; }

CWnd* CWnd::GetCapture() { return FromHandle(State().capture); }

// --- Painting ---

void CWnd::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void CWnd::InvalidateRect(const CRect& rect, bool erase) {
  // Must run before invalid_ is set: AddUpdateRect reads the old flag to tell a first invalid area
  // from one to be merged.
  AddUpdateRect(CRect::Intersection(rect, GetClientRect()));
  // Set even when clipping left nothing, so a window of zero size can be invalid with an empty
  // update rectangle.
  invalid_ = true;
  // Once a caller has asked for erasing, later calls without it do not cancel the request before
  // the next paint.
  eraseBackground_ = eraseBackground_ || erase;
}

void CWnd::AddUpdateRect(const CRect& rect) {
  if (rect.IsRectEmpty()) {
    return;
  }
  if (!invalid_ || updateRect_.IsRectEmpty()) {
    updateRect_ = rect;
    return;
  }
  // Keeps one bounding box rather than a list, so it may cover area nobody invalidated: (0, 0, 10,
  // 10) and (20, 5, 30, 15) merge into (0, 0, 30, 15).
  updateRect_ = CRect(std::min(updateRect_.left, rect.left), std::min(updateRect_.top, rect.top),
                      std::max(updateRect_.right, rect.right), std::max(updateRect_.bottom, rect.bottom));
}

void CWnd::ValidateRect() {
  invalid_ = false;
  eraseBackground_ = false;
  updateRect_ = CRect();
}

void CWnd::UpdateWindow() {
  // A hidden window keeps its invalid state, so the paint is still due when it is shown.
  if (!invalid_ || !IsWindowVisible()) {
    return;
  }
  if (AFXPainter* painter = AFXPainter::Get()) {
    painter->Paint(*this);
  } else {
    // Without a painter the window is simply marked valid, and no paint handler runs.
    ValidateRect();
  }
}

void CWnd::DispatchPaint(CDC& dc) {
  // Saved first, because ValidateRect resets the flag.
  const bool erase = eraseBackground_;
  // Valid before the handlers run, so that a handler invalidating again is kept.
  ValidateRect();
  if (erase) {
    SendMessage(AFXMessage::Paint(AFXMsg::kEraseBkgnd, &dc));
  }
  SendMessage(AFXMessage::Paint(AFXMsg::kPaint, &dc));
}

// --- Messages ---

long CWnd::SendMessage(const AFXMessage& message) {
  // The scope must cover the handler call: a child window destroyed by its own handler stays in
  // memory until WindowProc has returned and the outermost scope closes.
  DispatchScope scope;
  return WindowProc(message);
}

long CWnd::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return SendMessage(AFXMessage::Private(message, wParam, lParam));
}

long CWnd::SendTo(CWnd* window, const AFXMessage& message) {
  return window != nullptr ? window->SendMessage(message) : 0;
}

bool CWnd::PostMessage(const AFXMessage& message) { return AFXEventQueue::Instance().Post(this, message); }

bool CWnd::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return PostMessage(AFXMessage::Private(message, wParam, lParam));
}

void CWnd::SendMessageToDescendants(const AFXMessage& message) {
  // A child gets the message before its own descendants. The handles are taken up front, so
  // children that handlers add to this window during the loop are not visited.
  for (AFXHandle h : HandlesOf(children_)) {
    if (CWnd* child = FromHandle(h)) {
      child->SendMessage(message);
      if (child->IsWindow()) {
        child->SendMessageToDescendants(message);
      }
    }
  }
}

long CWnd::NotifyParent(int code) {
  // The control pointer is passed along, so the default OnCommand sees a notification and skips
  // the enabled check it makes for menu commands.
  return SendTo(parent_ != nullptr ? parent_ : owner_, AFXMessage::Command(id_, code, this));
}

bool CWnd::PreTranslateMessage(const AFXMessage& message) { return TranslateAccelerator(accelerators_.get(), message); }

bool CWnd::TranslateAccelerator(const AFXAccelTable* table, const AFXMessage& message, bool servedOnly) {
  if (message.kind != AFXMsg::kKeyDown || table == nullptr) {
    return false;
  }
  // Command 0 stands for no match, so a table entry with that id could never fire.
  const unsigned command = table->Translate(message.Get<AFXKeyMsg>().key, AFXKeyState::Get());
  if (command == 0) {
    return false;
  }
  // The probe runs only with servedOnly; otherwise the command is sent without asking first
  // whether anyone handles it.
  if (AFXCmdUI probe(command); servedOnly && !probe.DoUpdate(*this, false)) {
    return false;
  }
  // The answer is ignored: once sent, the key counts as taken even if OnCommand reports the
  // command unhandled.
  SendMessage(AFXMessage::Command(command));
  return true;
}

// Picks the handler by message kind and unpacks the payload type belonging to that kind; each case
// must name the type the message was built with. Handlers without a result answer 0, so a sender
// cannot tell them from an unhandled message, while boolean ones answer 1 or 0.
long CWnd::WindowProc(const AFXMessage& message) {
  switch (message.kind) {
    case AFXMsg::kCreate:
      // The handler's value goes back unchanged, as CreateWindowImpl looks for -1 in it.
      return OnCreate(*message.Get<AFXCreateMsg>().params);
    case AFXMsg::kDestroy:
      OnDestroy();
      return 0;
    case AFXMsg::kSize: {
      const auto& m = message.Get<AFXSizeMsg>();
      OnSize(m.type, m.cx, m.cy);
      return 0;
    }
    case AFXMsg::kPaint:
      OnPaint(*message.Get<AFXPaintMsg>().dc);
      return 0;
    case AFXMsg::kEraseBkgnd:
      return OnEraseBkgnd(message.Get<AFXPaintMsg>().dc) ? 1 : 0;
    case AFXMsg::kShowWindow: {
      const auto& m = message.Get<AFXShowMsg>();
      OnShowWindow(m.show, m.status);
      return 0;
    }
    case AFXMsg::kSetFocus:
      OnSetFocus(message.Get<AFXFocusMsg>().other);
      return 0;
    case AFXMsg::kKillFocus:
      OnKillFocus(message.Get<AFXFocusMsg>().other);
      return 0;
    case AFXMsg::kMouseMove:
    case AFXMsg::kLButtonDown:
    case AFXMsg::kLButtonUp:
    case AFXMsg::kLButtonDblClk:
    case AFXMsg::kRButtonDown:
    case AFXMsg::kRButtonUp:
    case AFXMsg::kMButtonDown:
    case AFXMsg::kMButtonUp: {
      const auto& m = message.Get<AFXMouseMsg>();
      switch (message.kind) {
        case AFXMsg::kMouseMove: OnMouseMove(m.flags, m.point); break;
        case AFXMsg::kLButtonDown: OnLButtonDown(m.flags, m.point); break;
        case AFXMsg::kLButtonUp: OnLButtonUp(m.flags, m.point); break;
        case AFXMsg::kLButtonDblClk: OnLButtonDblClk(m.flags, m.point); break;
        case AFXMsg::kRButtonDown: OnRButtonDown(m.flags, m.point); break;
        case AFXMsg::kRButtonUp: OnRButtonUp(m.flags, m.point); break;
        case AFXMsg::kMButtonDown: OnMButtonDown(m.flags, m.point); break;
        // The outer labels let only the eight mouse kinds in, so the default here is kMButtonUp. A
        // kind added to the outer list needs its own case here too, or it would end up in
        // OnMButtonUp.
        default: OnMButtonUp(m.flags, m.point); break;
      }
      return 0;
    }
    case AFXMsg::kMouseWheel: {
      const auto& m = message.Get<AFXWheelMsg>();
      return OnMouseWheel(m.flags, m.delta, m.point) ? 1 : 0;
    }
    case AFXMsg::kKeyDown: {
      const auto& m = message.Get<AFXKeyMsg>();
      OnKeyDown(m.key, m.repeat, m.flags);
      return 0;
    }
    case AFXMsg::kChar: {
      const auto& m = message.Get<AFXKeyMsg>();
      OnChar(m.key, m.repeat, m.flags);
      return 0;
    }
    case AFXMsg::kSetCursor: {
      const auto& m = message.Get<AFXSetCursorMsg>();
      return OnSetCursor(m.window, m.hitTest, m.mouseMessage) ? 1 : 0;
    }
    case AFXMsg::kContextMenu: {
      const auto& m = message.Get<AFXContextMenuMsg>();
      OnContextMenu(m.window, m.point);
      return 0;
    }
    case AFXMsg::kInitMenuPopup: {
      const auto& m = message.Get<AFXInitMenuPopupMsg>();
      OnInitMenuPopup(m.menu, m.index, m.sysMenu);
      return 0;
    }
    case AFXMsg::kIdleUpdateCmdUI:
      OnIdleUpdateCmdUI(message.Get<AFXIdleUpdateMsg>().disableIfNoHandler);
      return 0;
    case AFXMsg::kNeedToolTipText:
      return OnNeedToolTipText(*message.Get<AFXToolTipMsg>().request) ? 1 : 0;
    case AFXMsg::kCtlColor: {
      AFXCtlColorRequest& request = *message.Get<AFXCtlColorMsg>().request;
      // The brush travels back in the request, since the return value only says whether there is
      // one.
      request.brush = OnCtlColor(request.dc, request.control, request.kind);
      return request.brush != nullptr ? 1 : 0;
    }
    case AFXMsg::kHelp:
      return OnHelpInfo(message.Get<AFXHelpMsg>()) ? 1 : 0;
    case AFXMsg::kGetDlgCode:
      return static_cast<long>(OnGetDlgCode());
    case AFXMsg::kCommand: {
      const auto& m = message.Get<AFXCommandMsg>();
      return OnCommand(m.id, m.code, m.control) ? 1 : 0;
    }
    case AFXMsg::kVKeyToItem: {
      const auto& m = message.Get<AFXVKeyToItemMsg>();
      // Returned as a number rather than reduced to 1 or 0, because negative results have their
      // own meanings.
      return OnVKeyToItem(m.key, m.listBox, m.caret);
    }
    case AFXMsg::kPrivate: {
      const auto& m = message.Get<AFXPrivateMsg>();
      return OnPrivateMessage(m.message, m.wParam, m.lParam);
    }
  }
  // Reached by kinds that have no case above.
  return 0;
}

// --- Menus and message boxes ---

void CWnd::SetMenu(std::unique_ptr<CMenu> menu) { menu_ = std::move(menu); }

int CWnd::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  AFXMessageBoxWnd box(text, caption, type, 0, this);
  return box.DoModal();
}

// --- Default handlers ---

void CWnd::PreCreateWindow(AFXCreateParams& /*params*/) {}
// Zero lets the creation go on for classes that do not override this.
int CWnd::OnCreate(const AFXCreateParams& /*params*/) { return 0; }
void CWnd::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/) {}
void CWnd::OnPaint(CDC& /*dc*/) {}
bool CWnd::OnEraseBkgnd(CDC* /*dc*/) { return false; }
void CWnd::OnShowWindow(bool /*show*/, unsigned /*status*/) {}
void CWnd::OnSetFocus(CWnd* /*oldWindow*/) {}
void CWnd::OnKillFocus(CWnd* /*newWindow*/) {}
void CWnd::OnMouseMove(unsigned /*flags*/, CPoint /*point*/) {}
void CWnd::OnLButtonDown(unsigned /*flags*/, CPoint /*point*/) {}
void CWnd::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/) {}
void CWnd::OnLButtonDblClk(unsigned /*flags*/, CPoint /*point*/) {}
void CWnd::OnRButtonDown(unsigned /*flags*/, CPoint /*point*/) {}

void CWnd::OnRButtonUp(unsigned /*flags*/, CPoint point) {
  // Converted to screen coordinates because the request may climb through several parents, each
  // with a different client origin. An override that does not call this version gets no context
  // menu request from the right button.
  ClientToScreen(&point);
  SendMessage(AFXMessage::ContextMenu(this, point));
}

void CWnd::OnMButtonDown(unsigned /*flags*/, CPoint /*point*/) {}
void CWnd::OnMButtonUp(unsigned /*flags*/, CPoint /*point*/) {}

bool CWnd::OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) {
  // Each default handler asks the next parent until one answers nonzero. A window without a parent
  // ends the chain, because SendTo answers 0 for null. The point is already in screen coordinates
  // and needs no conversion on the way.
  return SendTo(parent_, AFXMessage::Wheel(flags, delta, screenPoint)) != 0;
}

void CWnd::OnKeyDown(unsigned /*key*/, unsigned /*repeat*/, unsigned /*flags*/) {}
void CWnd::OnChar(unsigned /*codePoint*/, unsigned /*repeat*/, unsigned /*flags*/) {}

bool CWnd::OnSetCursor(CWnd* window, unsigned hitTest, AFXMsg mouseMessage) {
  // The window first asked is passed on unchanged, so an ancestor can tell which window the cursor
  // is over.
  return SendTo(parent_, AFXMessage{AFXMsg::kSetCursor, AFXSetCursorMsg{window, hitTest, mouseMessage}}) != 0;
}

void CWnd::OnContextMenu(CWnd* window, CPoint screenPoint) {
  // Carries the original window and screen point upwards; if no ancestor overrides this handler,
  // the request ends unanswered at the top.
  SendTo(parent_, AFXMessage::ContextMenu(window, screenPoint));
}

void CWnd::OnInitMenuPopup(CMenu* /*popup*/, unsigned /*index*/, bool /*sysMenu*/) {}
void CWnd::OnIdleUpdateCmdUI(bool /*disableIfNoHandler*/) {}
bool CWnd::OnNeedToolTipText(AFXToolTipRequest& /*request*/) { return false; }
AFXBrush* CWnd::OnCtlColor(CDC* /*dc*/, CWnd* /*control*/, unsigned /*kind*/) { return nullptr; }

bool CWnd::OnHelpInfo(const AFXHelpMsg& help) {
  return SendTo(parent_, AFXMessage{AFXMsg::kHelp, help}) != 0;
}

unsigned CWnd::OnGetDlgCode() { return 0; }

bool CWnd::OnCommand(unsigned id, int code, CWnd* control) {
  // A menu or accelerator command whose update handler disables it is not run: the key of
  // a disabled command does nothing, as its greyed menu item would.
  if (control == nullptr && code == 0) {
    AFXCmdUI probe(id);
    // This first pass carries the probe and only asks for the command's state; the second pass
    // below, with a null probe, runs it.
    OnCmdMsg(id, 0, &probe);
    if (probe.GetEnabled() == false) {
      // Reported as handled, so the sender does not go on to look for another taker for a disabled
      // command.
      return true;
    }
  }
  return OnCmdMsg(id, code, nullptr);
}

// The default of -1 leaves the key to the list box's normal handling; 0 would instead name the
// first item.
int CWnd::OnVKeyToItem(unsigned /*key*/, CWnd* /*listBox*/, unsigned /*caret*/) { return -1; }

long CWnd::OnPrivateMessage(unsigned /*message*/, std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {
  return 0;
}
