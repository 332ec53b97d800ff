// A day snapshot stream: one record per day, with nothing before the first record; the
// block that holds it may go on with zero bytes after the last one. Every number is a
// signed 32-bit little-endian integer.
//
//   offset  width  field
//   0       4      size n: the number of data bytes; 0 ends the stream
//   4       4      position: the day's place among its document's days (a plan's day
//                  number from 0, a calendar day's date / 86400)
//   8       n      the day's property list in byte form (kRTCListClipboardFormat)
//
// Reading ends at the end of the bytes or at a size of 0, and, without giving the record,
// at a negative size, at a size larger than the bytes left and at a header cut short.
#include "plan/RZDaySnapshotReader.h"

#include "host/rtc/RTCCoding.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

namespace {

// A signed number travels as the unsigned number of the same bits.
std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(RTCDecodeFixed<std::uint32_t>(p)); }

std::vector<std::uint8_t> BytesOf(AFXGlobalHandle block) {
  const std::uint8_t* bytes = AFXGlobalMemory::Lock(block);
  if (bytes == nullptr) return {};
  std::vector<std::uint8_t> copy(bytes, bytes + AFXGlobalMemory::Size(block));
  AFXGlobalMemory::Unlock(block);
  return copy;
}

}  // namespace

RZDaySnapshotReader::RZDaySnapshotReader(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

RZDaySnapshotReader::RZDaySnapshotReader(AFXGlobalHandle block) : bytes_(BytesOf(block)) {}

bool RZDaySnapshotReader::Next(RZDayRecord& record) {
  if (stop_ != Stop::kNone) return false;
  const std::size_t left = bytes_.size() - offset_;
  const std::uint8_t* header = bytes_.data() + offset_;
  if (left == 0) {
    stop_ = Stop::kEnd;
    return false;
  }
  if (left < 4) {
    // A few zero bytes are the end of the block, not a record.
    bool zero = true;
    for (std::size_t i = 0; i < left; ++i) zero = zero && header[i] == 0;
    stop_ = zero ? Stop::kEnd : Stop::kTruncatedHeader;
    return false;
  }
  const std::int32_t size = ReadI32(header);
  if (size == 0) {
    stop_ = Stop::kEnd;
    return false;
  }
  if (size < 0) {
    stop_ = Stop::kNegativeSize;
    return false;
  }
  if (left < kHeaderSize) {
    stop_ = Stop::kTruncatedHeader;
    return false;
  }
  // Checked against the bytes left before anything is allocated for it.
  if (static_cast<std::size_t>(size) > left - kHeaderSize) {
    stop_ = Stop::kTruncatedData;
    return false;
  }
  record.position = ReadI32(header + 4);
  const std::uint8_t* data = header + kHeaderSize;
  record.data.assign(data, data + size);
  offset_ += kHeaderSize + static_cast<std::size_t>(size);
  return true;
}

std::vector<RZDayRecord> RZDaySnapshotReader::ReadAll() {
  offset_ = 0;
  stop_ = Stop::kNone;
  std::vector<RZDayRecord> records;
  for (RZDayRecord record; Next(record);) records.push_back(record);
  return records;
}
