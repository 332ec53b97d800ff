#pragma once
// A tooltip control: tools (a control, or a rectangle of a window, by id) with a fixed text
// or a text asked for when the tip shows (the owner gets a tooltip-text request). The
// window relays its mouse messages here; the tip of the tool under the mouse is due once
// the mouse has rested on it for the automatic delay, and a button press hides it until the
// mouse moves to another tool. An inactive control shows nothing.
//
// The live controls are known (GetLive), so that a front end that draws the tips can ask
// each which tip is due, and when, without the windows telling it.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/AFXMessage.h"
#include "host/ui/CRect.h"

class CWnd;

class CToolTipCtrl {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultDelay = 500;  // milliseconds

  CToolTipCtrl();
  ~CToolTipCtrl();
  CToolTipCtrl(const CToolTipCtrl&) = delete;
  CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;
  // Every control alive now, in the order they were made.
  static const std::vector<CToolTipCtrl*>& GetLive();

  // Text requests go to `owner`.
  void Create(CWnd* owner) { owner_ = owner; }
  CWnd* GetOwner() const { return owner_; }

  // A tool covering `control`; its id is the control's id. No text: asked when shown.
  void AddTool(CWnd* control, std::optional<std::string> text = std::nullopt);
  // A tool over `rect` (client coordinates of `window`) with its own id.
  void AddTool(CWnd* window, unsigned id, const CRect& rect, std::optional<std::string> text = std::nullopt);
  void DelTool(CWnd* window, unsigned id);
  void DelTool(CWnd* control);
  void RemoveAllTools();
  // No tool is under the mouse until the mouse next moves (as after a change of tools).
  void ForgetHover() { hovered_.reset(); }
  int GetToolCount() const { return static_cast<int>(tools_.size()); }
  bool HasTool(CWnd* window, unsigned id) const;
  void UpdateTipText(const std::string& text, CWnd* window, unsigned id);
  // The fixed text of a tool (nothing for a text asked when shown, or no such tool).
  std::optional<std::string> GetToolText(CWnd* window, unsigned id) const;

  void Activate(bool active);
  bool IsActive() const { return active_; }
  void SetDelayTime(int milliseconds) { delay_ = milliseconds; }
  int GetDelayTime() const { return delay_; }

  // `message` was sent to `window` (a mouse message; others are ignored).
  void RelayEvent(const AFXMessage& message, CWnd* window, Clock::time_point now = Clock::now());

  // The tool under the mouse (its window and id), if any.
  bool GetHoveredTool(CWnd** window, unsigned* id) const;
  // The text the tip shows now (asking the owner when needed): nothing when inactive,
  // hidden by a click, not over a tool, or the tool has no text.
  std::optional<std::string> GetTipText() const;
  // Whether the tip is due at `now` (active, over a tool, the delay passed, not hidden).
  bool IsTipDue(Clock::time_point now) const;
  // When the tip of the tool under the mouse is due; nothing when inactive, not over a
  // tool, or hidden by a click.
  std::optional<Clock::time_point> GetDueTime() const;
  // Where the mouse last was, in screen coordinates (the tip shows beside it).
  CPoint GetMousePoint() const { return mouse_; }

 private:
  struct Tool {
    CWnd* window = nullptr;  // the control, or the window the rectangle belongs to
    unsigned id = 0;
    bool wholeWindow = false;
    CRect rect;
    std::optional<std::string> text;
  };
  const Tool* Find(CWnd* window, unsigned id) const;
  // The tool under a point in screen coordinates; the last one added wins.
  const Tool* ToolAt(CPoint screen) const;

  CWnd* owner_ = nullptr;
  std::vector<Tool> tools_;
  bool active_ = true;
  int delay_ = kDefaultDelay;
  // The tool under the mouse, by index into tools_, with when the mouse came to it.
  std::optional<std::size_t> hovered_;
  Clock::time_point hoverStart_{};
  bool hidden_ = false;
  CPoint mouse_;
};
