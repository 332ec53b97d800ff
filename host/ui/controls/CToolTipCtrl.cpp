/*
 * Decides which tool the mouse is over, when its tip is due and what it says; drawing is left to
 * whoever polls the live controls. RelayEvent feeds in mouse messages and keeps the hovered tool,
 * the time it was entered and whether the tip is hidden. GetDueTime, IsTipDue and GetTipText read
 * that state without changing it. The hovered tool is an index into the tool list, so every
 * removal must reset it.
 */
#include "host/ui/controls/CToolTipCtrl.h"

#include <algorithm>

#include "host/ui/CWnd.h"

namespace {

std::vector<CToolTipCtrl*>& Live() {
  // Built on first use, so even a control constructed during static initialisation finds the list
  // ready.
  static std::vector<CToolTipCtrl*> live;
  return live;
}

}  // namespace

CToolTipCtrl::CToolTipCtrl() { Live().push_back(this); }

// Without this, GetLive would hand out a pointer to a destroyed control.
CToolTipCtrl::~CToolTipCtrl() { std::erase(Live(), this); }

const std::vector<CToolTipCtrl*>& CToolTipCtrl::GetLive() { return Live(); }

void CToolTipCtrl::AddTool(CWnd* control, std::optional<std::string> text) {
  if (control == nullptr) return;
  // Adding the same window and id again replaces the old tool, so the pair stays unique. The
  // control's id is copied now; deleting by control later looks for the id it has then.
  DelTool(control);
  tools_.push_back(Tool{control, control->GetDlgCtrlID(), true, CRect(), std::move(text)});
}

void CToolTipCtrl::AddTool(CWnd* window, unsigned id, const CRect& rect, std::optional<std::string> text) {
  if (window == nullptr) return;
  DelTool(window, id);
  tools_.push_back(Tool{window, id, false, rect, std::move(text)});
}

void CToolTipCtrl::DelTool(CWnd* window, unsigned id) {
  std::erase_if(tools_, [&](const Tool& t) { return t.window == window && t.id == id; });
  // Erasing shifts later tools down, so the old index could name another tool or lie past the end.
  hovered_.reset();
}

void CToolTipCtrl::DelTool(CWnd* control) {
  if (control != nullptr) DelTool(control, control->GetDlgCtrlID());
}

void CToolTipCtrl::RemoveAllTools() {
  tools_.clear();
  hovered_.reset();
}

// The pointer leads into the vector and holds only until tools are next added or removed.
const CToolTipCtrl::Tool* CToolTipCtrl::Find(CWnd* window, unsigned id) const {
  for (const Tool& t : tools_) {
    if (t.window == window && t.id == id) return &t;
  }
  return nullptr;
}

bool CToolTipCtrl::HasTool(CWnd* window, unsigned id) const { return Find(window, id) != nullptr; }

void CToolTipCtrl::UpdateTipText(const std::string& text, CWnd* window, unsigned id) {
  for (Tool& t : tools_) {
    if (t.window == window && t.id == id) t.text = text;
  }
}

std::optional<std::string> CToolTipCtrl::GetToolText(CWnd* window, unsigned id) const {
  const Tool* t = Find(window, id);
  return t != nullptr ? t->text : std::nullopt;
}

void CToolTipCtrl::Activate(bool active) {
  active_ = active;
  // The hovered tool and its start time stay, so switching back on over the same tool can make the
  // tip due at once.
  if (!active) hidden_ = false;
}

const CToolTipCtrl::Tool* CToolTipCtrl::ToolAt(CPoint screen) const {
  for (auto it = tools_.rbegin(); it != tools_.rend(); ++it) {
    if (!it->window->IsWindow() || !it->window->IsWindowVisible()) continue;
    CRect r = it->wholeWindow ? it->window->GetWindowRect() : it->rect;
    // Stored rectangles are in client coordinates, so a copy is converted at each test and follows
    // the window when it moves.
    if (!it->wholeWindow) it->window->ClientToScreen(&r);
    if (r.PtInRect(screen)) return &*it;
  }
  return nullptr;
}

void CToolTipCtrl::RelayEvent(const AFXMessage& message, CWnd* window, Clock::time_point now) {
  if (!message.IsMouse() || window == nullptr || !window->IsWindow()) return;
  CPoint screen = message.Get<AFXMouseMsg>().point;
  window->ClientToScreen(&screen);
  mouse_ = screen;
  const Tool* tool = ToolAt(screen);
  const std::optional<std::size_t> index =
      tool != nullptr ? std::optional<std::size_t>(static_cast<std::size_t>(tool - tools_.data())) : std::nullopt;
  // Only a change of tool restarts the delay; moving within one does not. Entering at 0 ms and
  // moving at 300 ms still makes the tip due at 500 with the default delay.
  if (index != hovered_) {
    hovered_ = index;
    hoverStart_ = now;
    hidden_ = false;
  }
  // Must follow the block above, which clears the flag: a press that arrives together with a new
  // tool still hides its tip.
  if (message.kind != AFXMsg::kMouseMove) hidden_ = true;
}

bool CToolTipCtrl::GetHoveredTool(CWnd** window, unsigned* id) const {
  if (!hovered_) return false;
  const Tool& t = tools_[*hovered_];
  if (window != nullptr) *window = t.window;
  if (id != nullptr) *id = t.id;
  return true;
}

std::optional<std::string> CToolTipCtrl::GetTipText() const {
  if (!active_ || hidden_ || !hovered_) return std::nullopt;
  const Tool& t = tools_[*hovered_];
  std::string text;
  if (t.text) {
    text = *t.text;
  } else {
    AFXToolTipRequest request;
    request.id = t.id;
    // A rectangle tool passes null, so whoever answers must tell it by its id.
    request.tool = t.wholeWindow ? t.window : nullptr;
    CWnd* askee = owner_ != nullptr ? owner_ : t.window;
    // A zero answer still counts if a text was filled in; a nonzero answer without text is turned
    // away below.
    if (CWnd::SendTo(askee, AFXMessage::ToolTip(&request)) == 0 && request.text.empty()) return std::nullopt;
    text = request.text;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

bool CToolTipCtrl::IsTipDue(Clock::time_point now) const {
  const std::optional<Clock::time_point> due = GetDueTime();
  return due && now >= *due;
}

std::optional<CToolTipCtrl::Clock::time_point> CToolTipCtrl::GetDueTime() const {
  if (!active_ || hidden_ || !hovered_) return std::nullopt;
  return hoverStart_ + std::chrono::milliseconds(delay_);
}
