/*
 * Builds the stream in memory by appending: a 20-byte header, then the list's encoded bytes. Add
 * finishes its checks before the first append, so a refusal leaves bytes and count as they were.
 */
#include "clipboard/RZRecordWriter.h"

#include <limits>

#include "clipboard/RZRecordReader.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"

void RZRecordWriter::AddHeader(RTCTag tag, std::int32_t sourceIndex, std::uint32_t size) {
  RTCAppendFixed<std::uint32_t>(bytes_, tag);
  // A negative index keeps its bits: -1 is stored as 0xFFFFFFFF and the reader casts it back.
  RTCAppendFixed<std::uint32_t>(bytes_, static_cast<std::uint32_t>(sourceIndex));
  RTCAppendFixed<std::uint32_t>(bytes_, 0);
  RTCAppendFixed<std::uint32_t>(bytes_, 0);
  RTCAppendFixed<std::uint32_t>(bytes_, size);
  ++count_;
}

RTCStatus RZRecordWriter::Add(RTCTag tag, std::int32_t sourceIndex, const RTCPropertyList& list) {
  if (!RZRecordReader::IsRecordTag(tag)) {
    return RTCStatus::Error("not a record kind: '" + RTCTagText(tag) + "'");
  }
  std::vector<std::uint8_t> data;
  if (RTCStatus status = RTCEncodeCheckedList(list, data); !status.ok()) {
    return status;
  }
  // Header and data together must fit 32 bits, so the data may hold at most 4294967275 bytes.
  if (data.size() > std::numeric_limits<std::uint32_t>::max() - RZRecordReader::kHeaderSize) {
    return RTCStatus::Error("record data too large");
  }
  AddHeader(tag, sourceIndex, static_cast<std::uint32_t>(data.size()));
  bytes_.insert(bytes_.end(), data.begin(), data.end());
  return RTCStatus::OK();
}

// The tag goes unchecked: the reader tests the size before the tag and stops at 0.
void RZRecordWriter::AddEnd(RTCTag tag, std::int32_t sourceIndex) { AddHeader(tag, sourceIndex, 0); }

AFXGlobalHandle RZRecordWriter::ToGlobal() const { return AFXGlobalBlock::Copy(bytes_).Release(); }
