// Feeds arbitrary bytes to the reader of the page's messages, as a hostile page would send
// them. A refusal must say why; an accepted event must keep within the reader's bounds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/serve/RZPageMessageReader.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  const std::optional<RZPageEvent> event =
      RZPageMessageReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), &why);
  if (!event) {
    Require(!why.empty());
    return 0;
  }
  const int limit = RZPageMessageReader::kMaxCoordinate;
  Require(event->point.x >= -limit && event->point.x <= limit && event->point.y >= -limit && event->point.y <= limit);
  Require(event->text.size() <= RZPageMessageReader::kMaxTextBytes);
  Require(event->text.find('\0') == std::string::npos);
  Require(event->bytes.size() <= size);
  Require(event->kind != RZPageEvent::Kind::kKey || event->key != 0);
  return 0;
}
