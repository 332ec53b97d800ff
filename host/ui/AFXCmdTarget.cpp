/*
 * Looks a command up in the object's table and either updates its user interface or runs it,
 * depending on cmdUI.
 */
#include "host/ui/AFXCmdTarget.h"

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"

bool AFXCmdTarget::OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) {
  const AFXCommandMap* map = GetCommandMap();
  if (map == nullptr) {
    return false;
  }
  if (cmdUI != nullptr) {
    if (const AFXCommandMap::Entry* entry = map->Find(id, 0, true)) {
      entry->update(*this, cmdUI);
      return true;
    }
    // Without an update entry, a command that can be run still counts as handled.
    if (map->Find(id, 0, false) == nullptr) {
      return false;
    }
    if (cmdUI->EnablesIfHandled()) {
      cmdUI->Enable(true);
    }
    return true;
  }
  if (const AFXCommandMap::Entry* entry = map->Find(id, code, false)) {
    entry->run(*this, id);
    return true;
  }
  return false;
}
