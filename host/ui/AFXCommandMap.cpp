#include "host/ui/AFXCommandMap.h"

#include <cstdint>

namespace {

// A notification code travels in a 16-bit field, so -999 and 0xfc19 name one code.
bool SameCode(int a, int b) { return static_cast<std::uint16_t>(a) == static_cast<std::uint16_t>(b); }

}  // namespace

const AFXCommandMap::Entry* AFXCommandMap::Find(unsigned id, int code, bool update) const {
  for (const AFXCommandMap* map = this; map != nullptr; map = map->base_) {
    for (const Entry& entry : map->entries_) {
      if (id < entry.first || id > entry.last) {
        continue;
      }
      if (update ? static_cast<bool>(entry.update) : (entry.run && SameCode(entry.code, code))) {
        return &entry;
      }
    }
  }
  return nullptr;
}
