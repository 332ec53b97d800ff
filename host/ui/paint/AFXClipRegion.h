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

  // The visible pieces of `r`, disjoint.
  std::vector<CRect> Clip(const CRect& r) const;
  CRect GetBox() const;

 private:
  std::vector<CRect> pieces_;
};
