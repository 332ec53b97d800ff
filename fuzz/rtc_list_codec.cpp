// Feeds arbitrary bytes to the property-list reader. Whatever it accepts must encode back to
// exactly the same bytes (a list has one encoding), both as decoded and once every entry has
// been read from the bytes, and decode again to an equal list; whatever it refuses must leave
// the list empty and say why.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "host/rtc/RTCListCodec.h"

namespace {

// Reads every entry of the list and of its nested lists.
void ReadAll(const RTCPropertyList& list) {
  for (const auto& [key, data] : list.GetEntries()) {
    if (const RTCPropertyList* nested = data.GetList()) {
      ReadAll(*nested);
    }
  }
}

void RequireSameBytes(const std::vector<std::uint8_t>& encoded, std::span<const std::uint8_t> input) {
  if (!std::equal(encoded.begin(), encoded.end(), input.begin(), input.end())) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  RTCPropertyList list;
  const RTCStatus status = RTCDecodeList(input, list);
  if (!status.ok()) {
    if (!list.IsEmpty() || status.message().empty()) {
      std::abort();
    }
    return 0;
  }
  RequireSameBytes(RTCEncodeList(list), input);
  RTCPropertyList read = list;
  ReadAll(read);
  const std::vector<std::uint8_t> encoded = RTCEncodeList(read);
  RequireSameBytes(encoded, input);
  RTCPropertyList again;
  if (!RTCDecodeList(encoded, again).ok() || !(again == list) || !(read == again) || !(read == list)) {
    std::abort();
  }
  return 0;
}
