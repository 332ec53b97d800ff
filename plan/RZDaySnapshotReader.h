#pragma once
// Reads a day snapshot stream: the images of whole days that the meal-plan table's undo
// commands keep (the layout is at the top of RZDaySnapshotReader.cpp). Reading ends
// quietly at the first record that cannot be taken whole; the records before it are the
// only ones given back.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/ui/clipboard/AFXGlobalHandle.h"

// One day of a snapshot: where it stands in its document's days, and its property list in
// byte form, as it was written (not checked here).
struct RZDayRecord {
  std::int32_t position = 0;
  std::vector<std::uint8_t> data;
};

class RZDaySnapshotReader {
 public:
  static constexpr std::size_t kHeaderSize = 8;

  // Why reading ended.
  enum class Stop {
    kNone,             // not yet
    kEnd,              // no bytes left, or a size of 0 (the block's zero tail): the normal end
    kTruncatedHeader,  // fewer than 8 bytes left that are not a size of 0
    kNegativeSize,     // a size below 0
    kTruncatedData,    // a size larger than the bytes left
  };

  // Reads from a copy of `bytes`.
  explicit RZDaySnapshotReader(std::span<const std::uint8_t> bytes);
  // Reads from a copy of the block's bytes; a null or dead handle reads as an empty stream.
  explicit RZDaySnapshotReader(AFXGlobalHandle block);

  // The next record; false when reading has ended (see GetStop). Once false, stays false.
  bool Next(RZDayRecord& record);
  Stop GetStop() const { return stop_; }
  // Every record a full read gives, from the start.
  std::vector<RZDayRecord> ReadAll();

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  Stop stop_ = Stop::kNone;
};
