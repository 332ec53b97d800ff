#pragma once
// The closed set of window messages. A message is a kind and its typed parameters; CWnd's
// WindowProc turns each kind into one virtual handler (OnLButtonDown, OnChar, ...). Points of
// mouse messages are in the receiving window's client coordinates, except the wheel and the
// context menu, whose points are in screen coordinates.
#include <cstdint>
#include <string>
#include <variant>

#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"

class AFXBrush;
class CDC;
class CMenu;
class CWnd;

enum class AFXMsg : unsigned {
  kCreate,           // AFXCreateMsg; the answer -1 refuses the creation
  kDestroy,          // no parameters
  kSize,             // AFXSizeMsg
  kPaint,            // AFXPaintMsg
  kEraseBkgnd,       // AFXPaintMsg; answers non-zero when the background was erased
  kShowWindow,       // AFXShowMsg
  kSetFocus,         // AFXFocusMsg: the window that lost the focus
  kKillFocus,        // AFXFocusMsg: the window that gets the focus
  kMouseMove,        // AFXMouseMsg
  kLButtonDown,      // AFXMouseMsg
  kLButtonUp,        // AFXMouseMsg
  kLButtonDblClk,    // AFXMouseMsg
  kRButtonDown,      // AFXMouseMsg
  kRButtonUp,        // AFXMouseMsg
  kMButtonDown,      // AFXMouseMsg
  kMButtonUp,        // AFXMouseMsg
  kMouseWheel,       // AFXWheelMsg; answers non-zero when handled
  kKeyDown,          // AFXKeyMsg: a virtual key
  kChar,             // AFXKeyMsg: a character (a Unicode code point)
  kSetCursor,        // AFXSetCursorMsg; answers non-zero when the cursor was set
  kContextMenu,      // AFXContextMenuMsg
  kInitMenuPopup,    // AFXInitMenuPopupMsg: a pop-up menu is about to show
  kIdleUpdateCmdUI,  // AFXIdleUpdateMsg: refresh command states while idle
  kNeedToolTipText,  // AFXToolTipMsg; answers non-zero when a text was given
  kCtlColor,         // AFXCtlColorMsg: a control asks its parent for its colours
  kHelp,             // AFXHelpMsg; answers non-zero when handled
  kGetDlgCode,       // no parameters; answers DLGC_ flags
  kCommand,          // AFXCommandMsg: a command or a control notification
  kVKeyToItem,       // AFXVKeyToItemMsg; answers -2 (handled), -1 (default) or an item index
  kPrivate,          // AFXPrivateMsg: a numbered private message (0xB005, 0xB007, ...)
};

struct AFXCreateParams;

struct AFXCreateMsg {
  const AFXCreateParams* params = nullptr;
};

// Size types of AFXSizeMsg.
constexpr unsigned SIZE_RESTORED = 0;

struct AFXSizeMsg {
  unsigned type = SIZE_RESTORED;
  int cx = 0;  // new client width
  int cy = 0;  // new client height
};

struct AFXPaintMsg {
  CDC* dc = nullptr;
};

struct AFXShowMsg {
  bool show = false;
  unsigned status = 0;
};

struct AFXFocusMsg {
  CWnd* other = nullptr;
};

struct AFXMouseMsg {
  unsigned flags = 0;  // MK_ flags held at the time
  CPoint point;        // client coordinates
};

struct AFXWheelMsg {
  unsigned flags = 0;
  int delta = 0;  // multiples of WHEEL_DELTA; positive turns away from the user
  CPoint point;   // screen coordinates
};

struct AFXKeyMsg {
  unsigned key = 0;  // virtual key (kKeyDown) or code point (kChar)
  unsigned repeat = 1;
  unsigned flags = 0;
};

struct AFXSetCursorMsg {
  CWnd* window = nullptr;  // the window under the cursor
  unsigned hitTest = 0;
  AFXMsg mouseMessage = AFXMsg::kMouseMove;
};

struct AFXContextMenuMsg {
  CWnd* window = nullptr;  // the window that was clicked
  CPoint point;            // screen coordinates
};

struct AFXInitMenuPopupMsg {
  CMenu* menu = nullptr;
  unsigned index = 0;  // position of the pop-up in its parent menu
  bool sysMenu = false;
};

struct AFXIdleUpdateMsg {
  bool disableIfNoHandler = false;
};

// A tooltip asks for the text of a tool; the handler fills `text`.
struct AFXToolTipRequest {
  unsigned id = 0;         // the tool's id (a control id, or the tooltip's own tool id)
  CWnd* tool = nullptr;    // the control the tool stands for, when it is one
  std::string text;        // the answer
};

struct AFXToolTipMsg {
  AFXToolTipRequest* request = nullptr;
};

// Control kinds of a colour request.
constexpr unsigned CTLCOLOR_EDIT = 1;
constexpr unsigned CTLCOLOR_LISTBOX = 2;
constexpr unsigned CTLCOLOR_BTN = 3;
constexpr unsigned CTLCOLOR_DLG = 4;
constexpr unsigned CTLCOLOR_STATIC = 6;

// A control asks its parent for the brush of its background and may get text colours set on
// the device context; `brush` stays null for the control's own colours.
struct AFXCtlColorRequest {
  CDC* dc = nullptr;
  CWnd* control = nullptr;
  unsigned kind = CTLCOLOR_EDIT;
  AFXBrush* brush = nullptr;  // the answer
};

struct AFXCtlColorMsg {
  AFXCtlColorRequest* request = nullptr;
};

struct AFXHelpMsg {
  unsigned contextId = 0;  // the control id the help is asked for
  CWnd* control = nullptr;
  CPoint point;            // screen coordinates
};

struct AFXCommandMsg {
  unsigned id = 0;          // command id, or the id of the notifying control
  int code = 0;             // 0 for commands and button clicks, else a notification code
  CWnd* control = nullptr;  // the notifying control, null for menus and accelerators
};

struct AFXVKeyToItemMsg {
  unsigned key = 0;
  unsigned caret = 0;       // the list box's caret index
  CWnd* listBox = nullptr;
};

struct AFXPrivateMsg {
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

struct AFXMessage {
  using Params = std::variant<std::monostate, AFXCreateMsg, AFXSizeMsg, AFXPaintMsg, AFXShowMsg,
                              AFXFocusMsg, AFXMouseMsg, AFXWheelMsg, AFXKeyMsg, AFXSetCursorMsg,
                              AFXContextMenuMsg, AFXInitMenuPopupMsg, AFXIdleUpdateMsg,
                              AFXToolTipMsg, AFXCtlColorMsg, AFXHelpMsg, AFXCommandMsg,
                              AFXVKeyToItemMsg, AFXPrivateMsg>;

  AFXMsg kind = AFXMsg::kDestroy;
  Params params;

  // Requires: the message carries parameters of type T (the kind's type listed above).
  template <class T>
  const T& Get() const {
    return std::get<T>(params);
  }

  // The button and move messages, whose point is in client coordinates.
  bool IsMouse() const { return std::holds_alternative<AFXMouseMsg>(params); }

  static AFXMessage Simple(AFXMsg kind) { return {kind, std::monostate()}; }
  static AFXMessage Mouse(AFXMsg kind, unsigned flags, CPoint point) {
    return {kind, AFXMouseMsg{flags, point}};
  }
  static AFXMessage Wheel(unsigned flags, int delta, CPoint screenPoint) {
    return {AFXMsg::kMouseWheel, AFXWheelMsg{flags, delta, screenPoint}};
  }
  static AFXMessage KeyDown(unsigned vk, unsigned repeat = 1) {
    return {AFXMsg::kKeyDown, AFXKeyMsg{vk, repeat, 0}};
  }
  static AFXMessage Char(unsigned codePoint, unsigned repeat = 1) {
    return {AFXMsg::kChar, AFXKeyMsg{codePoint, repeat, 0}};
  }
  static AFXMessage Size(int cx, int cy) { return {AFXMsg::kSize, AFXSizeMsg{SIZE_RESTORED, cx, cy}}; }
  static AFXMessage Focus(AFXMsg kind, CWnd* other) { return {kind, AFXFocusMsg{other}}; }
  static AFXMessage Show(bool show) { return {AFXMsg::kShowWindow, AFXShowMsg{show, 0}}; }
  static AFXMessage Paint(AFXMsg kind, CDC* dc) { return {kind, AFXPaintMsg{dc}}; }
  static AFXMessage ContextMenu(CWnd* window, CPoint screenPoint) {
    return {AFXMsg::kContextMenu, AFXContextMenuMsg{window, screenPoint}};
  }
  static AFXMessage InitMenuPopup(CMenu* menu, unsigned index, bool sysMenu = false) {
    return {AFXMsg::kInitMenuPopup, AFXInitMenuPopupMsg{menu, index, sysMenu}};
  }
  static AFXMessage IdleUpdate(bool disableIfNoHandler) {
    return {AFXMsg::kIdleUpdateCmdUI, AFXIdleUpdateMsg{disableIfNoHandler}};
  }
  static AFXMessage ToolTip(AFXToolTipRequest* request) { return {AFXMsg::kNeedToolTipText, AFXToolTipMsg{request}}; }
  static AFXMessage CtlColor(AFXCtlColorRequest* request) { return {AFXMsg::kCtlColor, AFXCtlColorMsg{request}}; }
  static AFXMessage Help(unsigned contextId, CWnd* control, CPoint screenPoint) {
    return {AFXMsg::kHelp, AFXHelpMsg{contextId, control, screenPoint}};
  }
  static AFXMessage Command(unsigned id, int code = 0, CWnd* control = nullptr) {
    return {AFXMsg::kCommand, AFXCommandMsg{id, code, control}};
  }
  static AFXMessage VKeyToItem(unsigned key, unsigned caret, CWnd* listBox) {
    return {AFXMsg::kVKeyToItem, AFXVKeyToItemMsg{key, caret, listBox}};
  }
  static AFXMessage Private(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return {AFXMsg::kPrivate, AFXPrivateMsg{message, wParam, lParam}};
  }
};

// The private messages of the Meals window and its view.
constexpr unsigned kMsgViewMessage = 0xB005;      // the view asks its parent window
constexpr unsigned kMsgShowCalendarDays = 0xB007;
constexpr unsigned kMsgPictureMenu = 0xB013;
constexpr unsigned kMsgRefreshMedia = 0xB015;
constexpr unsigned kMsgPictureDropped = 0xB017;
