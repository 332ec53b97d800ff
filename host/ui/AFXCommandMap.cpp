#include "host/ui/AFXCommandMap.h"

const AFXCommandMap::Entry* AFXCommandMap::Find(unsigned id, int code, bool update) const {
  for (const AFXCommandMap* map = this; map != nullptr; map = map->base_) {
    for (const Entry& entry : map->entries_) {
      if (id < entry.first || id > entry.last) {
        continue;
      }
      if (update ? static_cast<bool>(entry.update) : (entry.run && entry.code == code)) {
        return &entry;
      }
    }
  }
  return nullptr;
}
