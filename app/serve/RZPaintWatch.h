#pragma once
// Stands in front of the painter in force and notes which windows were painted (and in which
// top-level windows), so that the front end describes again only what changed.
#include <set>

#include "host/ui/AFXPainter.h"
#include "host/ui/CWnd.h"

class RZPaintWatch : public AFXPainter {
 public:
  // Puts itself in force in front of the painter installed now, until it goes.
  RZPaintWatch();
  ~RZPaintWatch() override;
  RZPaintWatch(const RZPaintWatch&) = delete;
  RZPaintWatch& operator=(const RZPaintWatch&) = delete;

  void Paint(CWnd& window) override;

  bool WasPainted(AFXHandle window) const { return painted_.count(window) != 0; }
  bool WasPaintedIn(AFXHandle topLevel) const { return paintedTops_.count(topLevel) != 0; }
  void Clear() {
    painted_.clear();
    paintedTops_.clear();
  }

 private:
  AFXPainter* inner_;
  std::set<AFXHandle> painted_;
  std::set<AFXHandle> paintedTops_;
};
