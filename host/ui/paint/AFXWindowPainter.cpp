#include "host/ui/paint/AFXWindowPainter.h"

#include <cmath>

#include "host/ui/AFXDialogUnits.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/CDC.h"

namespace {

// A dialog font of `points` points: lines of 1.6 pixels per point (96 dots per inch with
// the usual line spacing); the base units are its average letter width and its height.
CSize MeasureDialogFont(const std::string& fontName, int points) {
  const CFont font(fontName, static_cast<int>(std::lround(points * 1.6)));
  const AFXFontMetrics& metrics = AFXFontMetrics::Current();
  const int letters = metrics.GetTextWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return CSize((letters + 26) / 52, metrics.GetMetrics(font).tmHeight);
}

}  // namespace

void AFXWindowPainter::PaintTree(CWnd& window, CDC& dc) {
  const CRect client = window.GetClientRect();
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(client);
  window.Invalidate(true);
  window.DispatchPaint(dc);
  dc.RestoreDC(saved);
  // Earlier children lie above later ones, so the last is painted first.
  for (std::size_t i = window.GetChildCount(); i-- > 0;) {
    CWnd* child = window.GetChild(i);
    if (!child->IsWindow() || (child->GetStyle() & WS_VISIBLE) == 0) continue;
    CRect r = child->GetWindowRect();
    window.ScreenToClient(&r);
    const int childSaved = dc.SaveDC();
    dc.IntersectClipRect(r);
    dc.OffsetViewportOrg(r.left, r.top);
    PaintTree(*child, dc);
    dc.RestoreDC(childSaved);
  }
}

AFXDisplayList AFXWindowPainter::Snapshot(CWnd& window) {
  CDC dc(window.GetClientRect());
  PaintTree(window, dc);
  return dc.TakeDisplayList();
}

void AFXWindowPainter::Paint(CWnd& window) {
  CDC dc(window.GetClientRect());
  window.DispatchPaint(dc);
  lastPaint_[window.GetSafeHwnd()] = dc.TakeDisplayList();
}

const AFXDisplayList* AFXWindowPainter::GetLastPaint(const CWnd& window) const {
  auto it = lastPaint_.find(window.GetSafeHwnd());
  return it == lastPaint_.end() ? nullptr : &it->second;
}

AFXWindowPainter& AFXWindowPainter::Install() {
  static AFXWindowPainter painter;
  AFXPainter::Set(&painter);
  AFXDialogUnits::SetMeasure(MeasureDialogFont);
  return painter;
}
