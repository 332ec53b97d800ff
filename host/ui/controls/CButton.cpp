/*
 * Draws and runs one control whose style bits choose between push button, check box, radio button
 * and group box. Mouse handlers keep a press in two flags: a press takes the capture, moves update
 * whether the pointer is still over the control, and a release inside ends in Click. The space bar
 * goes to Click directly. Click changes the check of the automatic kinds and then tells the
 * parent, so a handler reads the new state. State changes only ask for a repaint, and OnPaint
 * later picks the drawing routine from the same style bits.
 */
#include "host/ui/controls/CButton.h"

#include <algorithm>
#include <cmath>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr int kBoxSize = 13;  // the square of check boxes and the circle of radio buttons

// A filled disc of `diameter` pixels at `topLeft`, made of one-pixel rows.
void FillDisc(CDC& dc, CPoint topLeft, int diameter, COLORREF color) {
  const double r = diameter / 2.0;
  for (int y = 0; y < diameter; ++y) {
    const double dy = y + 0.5 - r;
    // Half the chord of the circle at the middle of this row. With diameter 13, r is 6.5; row 0
    // has dy = -6, so the root of 42.25 - 36 is 2.5, which rounds to 3. The max keeps a rounding
    // error from giving the root a negative number.
    const int half = static_cast<int>(std::lround(std::sqrt(std::max(0.0, r * r - dy * dy))));
    const int cx = topLeft.x + diameter / 2;
    // An odd diameter has a centre column, which the remainder adds: row 0 of the 13-pixel disc
    // runs from cx - 3 up to, not including, cx + 4, so 7 pixels.
    dc.FillSolidRect(CRect(cx - half, topLeft.y + y, cx + half + diameter % 2, topLeft.y + y + 1), color);
  }
}

}  // namespace

void CButton::SetCheck(int check) {
  // An unchanged value costs no repaint, which matters when a radio click switches off siblings
  // that are already off. The parent is not notified from here.
  if (check_ == check) return;
  check_ = check;
  Invalidate();
}

void CButton::Click() {
  switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
      SetCheck(check_ ? 0 : 1);
      break;
    case BS_AUTORADIOBUTTON:
      // The other automatic radio buttons of the same parent go off.
      if (CWnd* parent = GetParent()) {
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
          // The cast gives null for children that are not buttons, so labels and lists among the
          // siblings are passed over.
          auto* other = dynamic_cast<CButton*>(parent->GetChild(i));
          if (other != nullptr && other != this && other->GetButtonStyle() == BS_AUTORADIOBUTTON) other->SetCheck(0);
        }
      }
      SetCheck(1);
      break;
    default:
      break;
  }
  // Sent for the other kinds too, whose check the parent must change itself. It stays the last
  // step here and in the callers, so nothing touches the button after the parent's handler has
  // run.
  NotifyParent(BN_CLICKED);
}

void CButton::OnLButtonDown(unsigned, CPoint) {
  if (!IsWindowEnabled() || GetButtonStyle() == BS_GROUPBOX) return;
  SetFocus();
  // With the capture, moves and the release arrive even when the pointer has left the button;
  // otherwise a release outside would leave it pressed.
  SetCapture();
  pressed_ = hot_ = true;
  Invalidate();
}

void CButton::OnMouseMove(unsigned, CPoint point) {
  if (!pressed_) return;
  const bool over = GetClientRect().PtInRect(point);
  // Repaints only when the pointer crosses the edge, since IsPressed, and so the look, depends on
  // nothing else during a drag.
  if (over != hot_) {
    hot_ = over;
    Invalidate();
  }
}

void CButton::OnLButtonUp(unsigned, CPoint point) {
  // A release whose press began elsewhere is no click.
  if (!pressed_) return;
  // The press ends before the capture is released and before Click, so whatever those two calls
  // set off finds the button up.
  pressed_ = hot_ = false;
  if (GetCapture() == this) ReleaseCapture();
  Invalidate();
  if (GetClientRect().PtInRect(point)) Click();
}

// The second press of a quick pair arrives as a double click instead of a button-down; without
// this, fast clicking would lose every second click.
void CButton::OnLButtonDblClk(unsigned flags, CPoint point) { OnLButtonDown(flags, point); }

void CButton::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (key == VK_SPACE && IsWindowEnabled()) {
    Click();
    return;
  }
  AFXControl::OnKeyDown(key, repeat, flags);
}

void CButton::OnSetFocus(CWnd* oldWindow) {
  focused_ = true;
  Invalidate();
  AFXControl::OnSetFocus(oldWindow);
}

void CButton::OnKillFocus(CWnd* newWindow) {
  focused_ = false;
  Invalidate();
  AFXControl::OnKillFocus(newWindow);
}

void CButton::OnPaint(CDC& dc) {
  const CRect rect = GetClientRect();
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  switch (GetButtonStyle()) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      PaintCheckOrRadio(dc, rect, false);
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      PaintCheckOrRadio(dc, rect, true);
      break;
    case BS_GROUPBOX:
      PaintGroupBox(dc, rect);
      break;
    default:
      PaintPushButton(dc, rect);
      break;
  }
}

void CButton::PaintPushButton(CDC& dc, const CRect& rect) {
  const bool down = IsPressed();
  CRect face = rect;
  // The dark ring marks the default or focused button. The face then shrinks by one pixel on each
  // side, so the bevel falls inside the ring.
  if (GetButtonStyle() == BS_DEFPUSHBUTTON || focused_) {
    dc.FrameRect(face, CBrush(AFXControlLook::DarkShadow()));
    face.DeflateRect(1, 1);
  }
  dc.FillSolidRect(face, down ? AFXControlLook::ButtonPressed() : AFXControlLook::ButtonFace());
  if (down) {
    AFXControlLook::DrawSunken(dc, face);
  } else {
    AFXControlLook::DrawRaised(dc, face);
  }
  CRect text = face;
  text.DeflateRect(3, 2);
  // The caption moves one pixel right and down with the sunken face.
  if (down) text.OffsetRect(1, 1);
  dc.SetTextColor(IsWindowEnabled() ? AFXControlLook::ButtonText() : AFXControlLook::DisabledText());
  dc.DrawText(GetWindowText(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CButton::PaintCheckOrRadio(CDC& dc, const CRect& rect, bool radio) {
  // The hollow brush is the fallback: when the parent gives no brush, what lies beneath stays
  // visible around the box and text.
  const CBrush ground = AskColors(dc, CTLCOLOR_BTN, CBrush::Hollow());
  dc.FillRect(rect, ground);
  // The box sits at the left edge, centred vertically: in a height of 21 it starts (21 - 13) / 2 =
  // 4 pixels down.
  const CRect box(CPoint(rect.left, rect.top + (rect.Height() - kBoxSize) / 2), CSize(kBoxSize, kBoxSize));
  const COLORREF inside = IsPressed() ? AFXControlLook::ButtonPressed() : RGB(255, 255, 255);
  if (radio) {
    FillDisc(dc, box.TopLeft(), kBoxSize, AFXControlLook::Shadow());
    // Discs laid over each other: 13 pixels of shadow, 11 of inside one pixel in, which leaves a
    // ring, and a 5-pixel dot four pixels in when checked.
    FillDisc(dc, box.TopLeft() + CPoint(1, 1), kBoxSize - 2, inside);
    if (check_) FillDisc(dc, box.TopLeft() + CPoint(4, 4), kBoxSize - 8, RGB(0, 0, 0));
  } else {
    dc.FillSolidRect(box, inside);
    AFXControlLook::DrawSunken(dc, box);
    if (check_) {
      // The pen in use before is kept and put back after the tick.
      const CPen old = dc.SelectObject(CPen(PS_SOLID, 2, RGB(0, 0, 0)));
      dc.MoveTo(box.left + 3, box.top + 6);
      dc.LineTo(box.left + 5, box.top + 9);
      dc.LineTo(box.left + 10, box.top + 3);
      dc.SelectObject(old);
    }
  }
  CRect text(box.right + 5, rect.top, rect.right, rect.bottom);
  // Set after AskColors, so only the parent's brush is used here and not a text colour it may have
  // chosen.
  dc.SetTextColor(IsWindowEnabled() ? AFXControlLook::ButtonText() : AFXControlLook::DisabledText());
  dc.DrawText(GetWindowText(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void CButton::PaintGroupBox(CDC& dc, const CRect& rect) {
  // The frame's top line runs through the middle of the caption: with a text height of 16 it
  // starts 8 pixels down, while the caption takes rows 0 to 15.
  const int half = dc.GetTextMetrics().tmHeight / 2;
  CRect frame(rect.left, rect.top + half, rect.right, rect.bottom);
  dc.Draw3dRect(frame, AFXControlLook::Shadow(), AFXControlLook::Highlight());
  frame.DeflateRect(1, 1);
  // The same colours swapped, one pixel further in, make the line look etched.
  dc.Draw3dRect(frame, AFXControlLook::Highlight(), AFXControlLook::Shadow());
  if (GetWindowText().empty()) return;
  const CBrush ground = AskColors(dc, CTLCOLOR_STATIC, CBrush(AFXControlLook::WindowBackground()));
  CRect caption(rect.left + 8, rect.top, rect.right - 8, rect.top + 2 * half);
  // This call draws nothing; it shrinks the rectangle to the text, so that only that stretch of
  // the frame is painted over. The two extra pixels at each side are the gap between line and
  // letters.
  dc.DrawText(GetWindowText(), caption, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
  caption.InflateRect(2, 0);
  dc.FillRect(caption, ground);
  caption.DeflateRect(2, 0);
  dc.SetTextColor(IsWindowEnabled() ? AFXControlLook::ButtonText() : AFXControlLook::DisabledText());
  dc.DrawText(GetWindowText(), caption, DT_LEFT | DT_SINGLELINE);
}
