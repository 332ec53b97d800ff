/*
 * Paints either a plain frame or a text label, as the style's type bits say. Frames return early
 * and never ask the parent for colours; a label asks first, then lets ApplyColors adjust the
 * answer before anything is drawn.
 */
#include "host/ui/controls/CStatic.h"

#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/CDC.h"

void CStatic::ApplyColors(CDC& dc, CBrush&) {
  // Runs after the parent's answer, so the disabled colour wins over the parent's text colour.
  if (!IsWindowEnabled()) dc.SetTextColor(AFXControlLook::DisabledText());
}

void CStatic::OnPaint(CDC& dc) {
  const CRect rect = GetClientRect();
  const unsigned type = GetStyle() & SS_TYPEMASK;
  switch (type) {
    case SS_BLACKFRAME:
      dc.FrameRect(rect, CBrush(RGB(0, 0, 0)));
      return;
    case SS_GRAYFRAME:
      dc.FrameRect(rect, CBrush(AFXControlLook::Shadow()));
      return;
    case SS_ETCHEDFRAME:
      dc.Draw3dRect(rect, AFXControlLook::Shadow(), AFXControlLook::Highlight());
      return;
    default:
      break;
  }
  dc.SetTextColor(RGB(0, 0, 0));
  CBrush background = AskColors(dc, CTLCOLOR_STATIC, CBrush::Hollow());
  ApplyColors(dc, background);
  dc.FillRect(rect, background);
  dc.SetBkMode(TRANSPARENT);
  dc.SelectObject(GetFont());
  unsigned flags = DT_WORDBREAK | DT_EXPANDTABS;
  if (type == SS_CENTER) flags |= DT_CENTER;
  if (type == SS_RIGHT) flags |= DT_RIGHT;
  // Vertical centring works only for single-line text, so word wrapping has to be dropped.
  if (GetStyle() & SS_CENTERIMAGE) flags = (flags & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  if (GetStyle() & SS_NOPREFIX) flags |= DT_NOPREFIX;
  dc.DrawText(GetWindowText(), rect, flags);
}
