// A record stream: the property data of days, meals, menu items or meal plans, one record
// each, with nothing before, between or after them. Every number is little-endian.
//
//   offset  width  field
//   0       4      tag, u32: the object's kind (kDayplan, kMenuTag, kMenuItem, kMealplanTag)
//   4       4      source index, i32: the row the record was copied from (0 from the calendar)
//   8       4      reserved, 0
//   12      4      reserved, 0
//   16      4      data size n, u32
//   20      n      the object's property list in byte form (kRTCListClipboardFormat)
//
// A stream ends where fewer than 20 bytes are left or at a header of size 0. The bytes
// come from outside the process, so reading also ends, without giving the record, at a
// size larger than the bytes left, at a tag that is not a record kind, and at data that
// the property-list reader refuses. The reserved words are written 0 and not checked.
#include "clipboard/RZRecordReader.h"

#include "host/model/RZTags.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/clipboard/AFXGlobalLock.h"

namespace {

std::vector<std::uint8_t> BytesOf(AFXGlobalHandle block) {
  const AFXGlobalLock lock(block);
  if (!lock) {
    return {};
  }
  return std::vector<std::uint8_t>(lock.GetBytes(), lock.GetBytes() + lock.GetSize());
}

}  // namespace

RZRecordReader::RZRecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

RZRecordReader::RZRecordReader(AFXGlobalHandle block) : bytes_(BytesOf(block)) {}

bool RZRecordReader::IsRecordTag(RTCTag tag) {
  return tag == kDayplan || tag == kMenuTag || tag == kMenuItem || tag == kMealplanTag;
}

bool RZRecordReader::Next(RZRecord& record) {
  if (stop_ != Stop::kNone) {
    return false;
  }
  const std::size_t left = bytes_.size() - offset_;
  const std::uint8_t* header = bytes_.data() + offset_;
  if (left < kHeaderSize || RTCDecodeFixed<std::uint32_t>(header + 16) == 0) {
    stop_ = Stop::kEnd;
    return false;
  }
  const std::uint32_t size = RTCDecodeFixed<std::uint32_t>(header + 16);
  if (size > left - kHeaderSize) {
    stop_ = Stop::kTruncated;
    return false;
  }
  const RTCTag tag = RTCDecodeFixed<std::uint32_t>(header);
  if (!IsRecordTag(tag)) {
    stop_ = Stop::kUnknownTag;
    return false;
  }
  const std::span<const std::uint8_t> data(header + kHeaderSize, size);
  RTCPropertyList list;
  if (!RTCDecodeList(data, list).ok()) {
    stop_ = Stop::kBadData;
    return false;
  }
  record.tag = tag;
  record.sourceIndex = static_cast<std::int32_t>(RTCDecodeFixed<std::uint32_t>(header + 4));
  record.data = data;
  record.list = std::move(list);
  offset_ += kHeaderSize + size;
  return true;
}

void RZRecordReader::Rewind() {
  offset_ = 0;
  stop_ = Stop::kNone;
}

RTCTag RZRecordReader::PeekFirstTag() const {
  RZRecordReader first(bytes_);
  RZRecord record;
  return first.Next(record) ? record.tag : 0;
}

int RZRecordReader::CountRecords() const {
  RZRecordReader all(bytes_);
  RZRecord record;
  int count = 0;
  while (all.Next(record)) {
    ++count;
  }
  return count;
}
