#pragma once
// Stands in front of the painter in force and notes which top-level windows had something
// painted, so that the front end describes again only the windows that changed.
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

  bool WasPainted(AFXHandle topLevel) const { return painted_.count(topLevel) != 0; }
  void Clear() { painted_.clear(); }

 private:
  AFXPainter* inner_;
  std::set<AFXHandle> painted_;
};
