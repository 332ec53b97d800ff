/*
 * Tracks the area still open to painting as a list of rectangles, none empty and none overlapping,
 * which each exclusion splits and each intersection trims.
 */
#include "host/ui/paint/AFXClipRegion.h"

#include <algorithm>

namespace {

// The parts of `piece` outside `hole`: up to four rectangles (above, below, left, right).
void Subtract(const CRect& piece, const CRect& hole, std::vector<CRect>& out) {
  const CRect common = CRect::Intersection(piece, hole);
  if (common.IsRectEmpty()) {
    out.push_back(piece);
    return;
  }
  // Strips above and below take the full width, those at the sides only the common height, so none
  // overlap. From (0,0,10,10), a hole (2,3,5,6) leaves (0,0,10,3), (0,6,10,10), (0,3,2,6) and
  // (5,3,10,6).
  if (piece.top < common.top) out.emplace_back(piece.left, piece.top, piece.right, common.top);
  if (common.bottom < piece.bottom) out.emplace_back(piece.left, common.bottom, piece.right, piece.bottom);
  if (piece.left < common.left) out.emplace_back(piece.left, common.top, common.left, common.bottom);
  if (common.right < piece.right) out.emplace_back(common.right, common.top, piece.right, common.bottom);
}

}  // namespace

AFXClipRegion::AFXClipRegion(const CRect& bounds) {
  if (!bounds.IsRectEmpty()) pieces_.push_back(bounds);
}

void AFXClipRegion::Exclude(const CRect& r) {
  if (r.IsRectEmpty()) return;
  std::vector<CRect> out;
  // A hole inside one piece turns it into four, a gain of three; when several pieces split, the
  // vector simply grows.
  out.reserve(pieces_.size() + 3);
  for (const CRect& piece : pieces_) Subtract(piece, r, out);
  pieces_ = std::move(out);
}

void AFXClipRegion::Intersect(const CRect& r) {
  std::vector<CRect> out;
  for (const CRect& piece : pieces_) {
    const CRect common = CRect::Intersection(piece, r);
    if (!common.IsRectEmpty()) out.push_back(common);
  }
  pieces_ = std::move(out);
}

CRect AFXClipRegion::GetBox() const {
  if (pieces_.empty()) return CRect();
  // Starting from a real piece keeps the default rectangle's coordinates out of the result.
  CRect box = pieces_.front();
  for (const CRect& piece : pieces_) {
    box.left = std::min(box.left, piece.left);
    box.top = std::min(box.top, piece.top);
    box.right = std::max(box.right, piece.right);
    box.bottom = std::max(box.bottom, piece.bottom);
  }
  return box;
}
