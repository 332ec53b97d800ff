#pragma once
// The framework's brush: the brush that windows keep (background brushes, the answers to
// control-colour requests) and hand to the device context.
#include "host/ui/paint/CBrush.h"

class AFXBrush : public CBrush {
 public:
  using CBrush::CBrush;
  AFXBrush() = default;
  AFXBrush(const CBrush& brush) : CBrush(brush) {}  // NOLINT: a brush is a brush
};
