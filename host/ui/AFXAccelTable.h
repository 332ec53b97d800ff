#pragma once
// An accelerator table: virtual keys with modifiers that stand for commands. The event loop
// translates key-down messages through the tables of the target window and its ancestors
// before they are dispatched.
#include <memory>
#include <vector>

#include "host/ui/resources/AFXResourceTemplates.h"

class AFXAccelTable {
 public:
  explicit AFXAccelTable(std::vector<AFXAccelEntry> entries) : entries_(std::move(entries)) {}
  // The table resource `id` of the resource chain; null when there is none.
  static std::unique_ptr<AFXAccelTable> Load(unsigned id);

  // The command of `vk` pressed with exactly the modifiers `mkFlags` (MK_SHIFT, MK_CONTROL,
  // MK_ALT; mouse buttons are ignored), or 0.
  unsigned Translate(unsigned vk, unsigned mkFlags) const;
  const std::vector<AFXAccelEntry>& GetEntries() const { return entries_; }

 private:
  std::vector<AFXAccelEntry> entries_;
};
