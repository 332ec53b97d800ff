/*
 * Hands a command, or the question whether it is enabled, to a table window that may be absent.
 */
#include "table/RZTableCommandRelay.h"

#include "host/ui/AFXCmdUI.h"
#include "host/ui/CWnd.h"

void RZTableCommandRelay::Run(CWnd* table, unsigned id) {
  if (table != nullptr) {
    table->OnCmdMsg(id, 0, nullptr);
  }
}

bool RZTableCommandRelay::Can(CWnd* table, unsigned id, AFXCmdUI* cmdUI) {
  bool enabled = false;
  if (table != nullptr) {
    AFXCmdUI probe(id);
    // Both a false DoUpdate and an enabled state that was never set count as disabled.
    enabled = probe.DoUpdate(*table, true) && probe.GetEnabled().value_or(false);
  }
  return Answer(cmdUI, enabled);
}

bool RZTableCommandRelay::Answer(AFXCmdUI* cmdUI, bool enabled) {
  if (cmdUI != nullptr) {
    cmdUI->Enable(enabled);
  }
  return enabled;
}
