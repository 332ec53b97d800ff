#pragma once
// Reads a record stream. The bytes come from the clipboard or a drop, so they are not
// trusted: reading ends at the first record that cannot be taken whole and sound, and the
// records before it are the only ones given back. The layout is documented at the top of
// RZRecordReader.cpp.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "clipboard/RZRecord.h"
#include "host/rtc/RTCTag.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"

class RZRecordReader {
 public:
  static constexpr std::size_t kHeaderSize = 20;

  // Why reading ended.
  enum class Stop {
    kNone,         // not yet
    kEnd,          // fewer than 20 bytes left, or a header of data size 0: the normal end
    kTruncated,    // a data size larger than the bytes left
    kUnknownTag,   // a tag that is not a record kind
    kBadData,      // data that is not a property list in byte form
  };

  // Reads from a copy of `bytes`.
  explicit RZRecordReader(std::span<const std::uint8_t> bytes);
  // Reads from a copy of the block's bytes; a null or dead handle reads as an empty stream.
  explicit RZRecordReader(AFXGlobalHandle block);

  // The next record; false when reading has ended (see GetStop). Once false, stays false.
  bool Next(RZRecord& record);
  // Reads the stream from the start again.
  void Rewind();
  Stop GetStop() const { return stop_; }

  // The tag of the first record when the stream starts with a whole, sound record; 0
  // otherwise. Receivers decide by it what the stream holds.
  RTCTag PeekFirstTag() const;
  // How many records a full read gives.
  int CountRecords() const;

  // The records a stream is made of: kDayplan, kMenuTag, kMenuItem and kMealplanTag.
  static bool IsRecordTag(RTCTag tag);

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  Stop stop_ = Stop::kNone;
};
