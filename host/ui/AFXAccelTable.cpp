/*
 * Finds accelerator tables among the resources and turns a key press into a command id.
 */
#include "host/ui/AFXAccelTable.h"

#include "host/ui/AFXKeys.h"
#include "host/ui/resources/RZResources.h"

std::unique_ptr<AFXAccelTable> AFXAccelTable::Load(unsigned id) {
  const AFXAccelTemplate* table = RZResources::Instance().FindAccelerators(id);
  return table != nullptr ? std::make_unique<AFXAccelTable>(table->entries) : nullptr;
}

unsigned AFXAccelTable::Translate(unsigned vk, unsigned mkFlags) const {
  const unsigned held = mkFlags & (MK_SHIFT | MK_CONTROL | MK_ALT);
  for (const AFXAccelEntry& entry : entries_) {
    const unsigned wanted = ((entry.flags & FSHIFT) != 0 ? MK_SHIFT : 0u) |
                            ((entry.flags & FCONTROL) != 0 ? MK_CONTROL : 0u) |
                            ((entry.flags & FALT) != 0 ? MK_ALT : 0u);
    // Modifiers must be equal, not just included: an entry with FCONTROL alone does not match
    // Ctrl+Shift. Entries without FVIRTKEY are passed over, and the first match wins.
    if ((entry.flags & FVIRTKEY) != 0 && entry.key == vk && wanted == held) {
      return entry.command;
    }
  }
  return 0;
}
