#include "menu/RZMenuSnapshot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "menu/RZSharedMemFile.h"

namespace {

constexpr std::size_t kLengthSize = 4;

}  // namespace

RTCStatus RZMenuSnapshot::Write(const RZMenu& menu, RZSharedMemFile& file) {
  // The list is encoded where it stands (both sides of the choice lvalues, so that it is not
  // copied), straight after the room for its length.
  const RTCPropertyList none;
  const RTCPropertyList* list = menu.GetPropertyList();
  std::vector<std::uint8_t> image(kLengthSize);
  const RTCStatus status = RTCEncodeCheckedList(list != nullptr ? *list : none, image);
  if (!status.ok()) {
    return status;
  }
  if (image.size() - kLengthSize > UINT32_MAX) {
    return RTCStatus::Error("the menu's byte form is too long for its snapshot");
  }
  // One write of length and bytes together, so that a failed write leaves no half image.
  const auto n = static_cast<std::uint32_t>(image.size() - kLengthSize);
  RTCEncodeFixed<std::uint32_t>(image.data(), n);
  if (!file.Write(image.data(), image.size())) {
    return RTCStatus::Error("the menu's snapshot could not be written");
  }
  return RTCStatus::OK();
}

RTCStatus RZMenuSnapshot::Read(RZMenu& menu, RZSharedMemFile& file) {
  std::array<std::uint8_t, kLengthSize> header{};
  if (file.Read(header.data(), header.size()) != header.size()) {
    return RTCStatus::OK();
  }
  const std::uint32_t n = RTCDecodeFixed<std::uint32_t>(header.data());
  if (n == 0) {
    return RTCStatus::OK();
  }
  // The length is checked against what the file holds before anything is allocated for it.
  std::vector<std::uint8_t> bytes(std::min<std::size_t>(n, file.GetLength()));
  if (bytes.size() != n || file.Read(bytes.data(), n) != n) {
    return RTCStatus::Error("the menu snapshot is cut short");
  }
  RTCPropertyList restored;
  const RTCStatus status = RTCImportList(RTCPropertyData::Bytes(std::move(bytes)), kRTCListClipboardFormat, restored);
  if (!status.ok()) {
    return status;
  }
  CopyPropertyList(menu.EditPropertyList(), restored);
  menu.Changed();
  return RTCStatus::OK();
}
