// Feeds arbitrary bytes to the reference-list reader, as a paste or a drop would. What it
// refuses must leave the list empty and say why; what it accepts must write out to bytes
// that read back to the same items and write out again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "fuzz/FuzzRequire.h"
#include "host/ui/clipboard/RZClipboardRefList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RZClipboardRefList list(1u);
  const RTCStatus status = list.SetFromBytes(std::span<const std::uint8_t>(data, size));
  if (!status.ok()) {
    Require(list.GetItemCount() == 0 && !status.message().empty());
    return 0;
  }
  Require(static_cast<std::size_t>(list.GetItemCount()) <= RZClipboardRefList::kMaxItems);
  const std::vector<std::uint8_t> written = list.GetBytes();
  RZClipboardRefList again(1u);
  Require(again.SetFromBytes(written).ok());
  Require(again.GetItemCount() == list.GetItemCount());
  int first = 0;
  int last = 0;
  list.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    const RZPersistentReference a = list.GetItem(i);
    const RZPersistentReference b = again.GetItem(i);
    Require(a.Equal(b));
  }
  Require(again.GetBytes() == written);
  return 0;
}
