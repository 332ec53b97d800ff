#pragma once
// Writes a record stream: the property data of days, meals, menu items or meal plans, one
// record each, in the layout that RZRecordReader documents and checks.
#include <cstdint>
#include <span>
#include <vector>

#include "host/rtc/RTCPropertyList.h"
#include "host/rtc/RTCStatus.h"
#include "host/rtc/RTCTag.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"

class RZRecordWriter {
 public:
  RZRecordWriter() = default;

  // Appends one record holding the list's byte form (kRTCListClipboardFormat). Refused,
  // nothing written, for a tag that is not a record kind (RZRecordReader::IsRecordTag) or a
  // list whose byte form cannot be made or exceeds the 32-bit size field.
  RTCStatus Add(RTCTag tag, std::int32_t sourceIndex, const RTCPropertyList& list);
  // Appends a header of data size 0: the end of the stream for every reader (the tables
  // write it for a selected row that has no object). Records added after it are not read.
  void AddEnd(RTCTag tag, std::int32_t sourceIndex);

  // How many records were added, an end header included.
  int GetRecordCount() const { return count_; }
  bool IsEmpty() const { return bytes_.empty(); }
  const std::vector<std::uint8_t>& GetBytes() const { return bytes_; }

  // A new block holding the stream, owned by the caller; null when there is no memory.
  AFXGlobalHandle ToGlobal() const;

 private:
  void AddHeader(RTCTag tag, std::int32_t sourceIndex, std::uint32_t size);

  std::vector<std::uint8_t> bytes_;
  int count_ = 0;
};
