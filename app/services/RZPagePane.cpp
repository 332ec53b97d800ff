/*
 * Paints one printed page, scaled to fit the window, by replaying its display list operation by
 * operation. SetPage stores a borrowed pointer and invalidates the window; OnPaint later reads
 * through that pointer, so the page must outlive its display here. Page coordinates pass through
 * the two Scaled helpers, which apply one factor to both axes.
 */
#include "app/services/RZPagePane.h"

#include <algorithm>
#include <cmath>

#include "host/ui/paint/CDC.h"
#include "host/ui/paint/CPen.h"

namespace {

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// Scales each edge rather than the width and height, so rectangles that share an edge on the page
// still share it after rounding.
CRect Scaled(const CRect& r, double scale, CPoint at) {
  return CRect(at.x + Scaled(r.left, scale), at.y + Scaled(r.top, scale), at.x + Scaled(r.right, scale),
               at.y + Scaled(r.bottom, scale));
}

}  // namespace

void RZPagePane::SetPage(const RZPrintedPage* page) {
  page_ = page;
  Invalidate();
}

void RZPagePane::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  dc.FillSolidRect(client, RGB(0xd9, 0xde, 0xe3));
  if (page_ == nullptr || page_->size.cx <= 0 || page_->size.cy <= 0) {
    return;
  }
  // Four pixels stay free on each side, and the tighter axis decides: a client of 429 by 400 shows
  // an 842 by 595 page at min(421/842, 392/595) = 0.5.
  const double scale = std::min(static_cast<double>(client.Width() - 8) / page_->size.cx,
                                static_cast<double>(client.Height() - 8) / page_->size.cy);
  const CPoint at((client.Width() - Scaled(page_->size.cx, scale)) / 2, (client.Height() - Scaled(page_->size.cy, scale)) / 2);
  dc.FillSolidRect(Scaled(CRect(CPoint(0, 0), page_->size), scale, at), RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  for (const AFXDisplayOp& op : page_->drawing.Ops()) {
    switch (op.kind) {
      case AFXOpKind::kFill:
        dc.FillSolidRect(Scaled(op.rect, scale, at), op.color);
        break;
      case AFXOpKind::kLine: {
        // At least one pixel wide, or thin rules would round to nothing at small scales.
        dc.SelectObject(CPen(PS_SOLID, std::max(1, Scaled(op.width, scale)), op.color));
        dc.MoveTo(at.x + Scaled(op.from.x, scale), at.y + Scaled(op.from.y, scale));
        dc.LineTo(at.x + Scaled(op.to.x, scale), at.y + Scaled(op.to.y, scale));
        break;
      }
      case AFXOpKind::kText:
        dc.SelectObject(CFont(op.font.GetFace(), std::max(4, Scaled(op.font.GetHeight(), scale)), op.font.GetWeight(),
                              op.font.IsItalic()));
        dc.SetTextColor(op.color);
        dc.DrawText(op.text, Scaled(op.clip, scale, at), DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        break;
      case AFXOpKind::kPicture:
        if (op.image) dc.DrawImage(op.image, Scaled(op.rect, scale, at));
        break;
    }
  }
}
