#pragma once
// The part of a surface still open to painting, kept as disjoint rectangles so that
// excluding a rectangle from the middle of another leaves the frame around it.
#include <vector>

#include "host/ui/CRect.h"

class AFXClipRegion {
 public:
  AFXClipRegion() = default;
  explicit AFXClipRegion(const CRect& bounds);

  // Removes `r` from the region.
  void Exclude(const CRect& r);
  // Keeps only the part of the region inside `r`.
  void Intersect(const CRect& r);

  // Calls `visit(piece)` with each visible piece of `r` in turn (disjoint, none empty).
  template <typename Visit>
  void ForEachPiece(const CRect& r, Visit visit) const {
    for (const CRect& piece : pieces_) {
      const CRect common = CRect::Intersection(piece, r);
      if (!common.IsRectEmpty()) visit(common);
    }
  }
  CRect GetBox() const;

 private:
  std::vector<CRect> pieces_;
};
