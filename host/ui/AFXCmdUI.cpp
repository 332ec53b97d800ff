/*
 * Offers the command to a target's OnCmdMsg, with itself attached to collect the state.
 */
#include "host/ui/AFXCmdUI.h"

#include "host/ui/AFXCmdTarget.h"

bool AFXCmdUI::DoUpdate(AFXCmdTarget& target, bool disableIfNoHandler) {
  const bool handled = target.OnCmdMsg(id_, 0, this);
  if (!handled && disableIfNoHandler) {
    Enable(false);
  }
  return handled;
}
