#pragma once
// A window whose tooltip control hears every mouse message of its descendants. A mouse
// message does not name its target, so the framework's controls, which know they are the
// target when the message is offered to them first, relay it to their hosts themselves;
// the host relays what reaches it unrelayed as its own.
#include "host/ui/AFXMessage.h"
#include "host/ui/controls/CToolTipCtrl.h"

class CWnd;

class AFXToolTipHost {
 public:
  virtual ~AFXToolTipHost() = default;
  virtual CToolTipCtrl& GetToolTip() = 0;

  // A descendant control got `message`.
  void RelayFromChild(const AFXMessage& message, CWnd* child) {
    GetToolTip().RelayEvent(message, child);
    childRelayed_ = true;
  }

 protected:
  // The message now being pre-translated by the host: relays it as the host's own unless
  // a descendant did. Requires: called once per mouse message the host pre-translates.
  void RelayOwn(const AFXMessage& message, CWnd* self) {
    if (!childRelayed_) GetToolTip().RelayEvent(message, self);
    childRelayed_ = false;
  }

 private:
  bool childRelayed_ = false;
};
