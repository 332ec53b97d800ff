/*
 * Stores four edges and derives size, centre, hit tests and overlaps from them, so moving or
 * resizing a rectangle means changing edges and no separate size can go stale.
 */
#pragma once
#include <algorithm>

#include "host/ui/CPoint.h"
#include "host/ui/CSize.h"

// A rectangle in pixels; right and bottom are outside it.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  CRect() = default;
  CRect(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom) {}
  CRect(CPoint topLeft, CSize size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return {Width(), Height()}; }
  CPoint TopLeft() const { return {left, top}; }
  CPoint BottomRight() const { return {right, bottom}; }
  // Integer division drops the fraction: for edges 0 and 5 the centre is 2.
  CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Inverted edges count as empty too, which Intersection relies on for rectangles that lie apart.
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  void OffsetRect(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  void InflateRect(int dx, int dy) {
    left -= dx;
    right += dx;
    top -= dy;
    bottom += dy;
  }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }

  // The common part of two rectangles; an empty rectangle when they do not meet.
  static CRect Intersection(const CRect& a, const CRect& b) {
    // Edges 0..10 and 5..20 share 5..10; edges 0..10 and 10..20 give 10..10, which is empty and
    // becomes all zeros.
    CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom));
    return r.IsRectEmpty() ? CRect() : r;
  }
  bool Intersects(const CRect& other) const { return !Intersection(*this, other).IsRectEmpty(); }

  bool operator==(const CRect&) const = default;
};
