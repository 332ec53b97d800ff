// Feeds arbitrary bytes to the property-list reader. Whatever it accepts must encode back to
// exactly the same bytes (a list has one encoding) and decode again to an equal list; whatever
// it refuses must leave the list empty and say why.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "host/rtc/RTCListCodec.h"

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
  const std::vector<std::uint8_t> encoded = RTCEncodeList(list);
  if (!std::equal(encoded.begin(), encoded.end(), input.begin(), input.end())) {
    std::abort();
  }
  RTCPropertyList again;
  if (!RTCDecodeList(encoded, again).ok() || !(again == list)) {
    std::abort();
  }
  return 0;
}
