#pragma once
// Writes day snapshot streams (the layout is at the top of RZDaySnapshotReader.cpp): one
// record per day, appended to a memory file that an undo command then owns.
#include <cstdint>
#include <span>
#include <vector>

#include "host/rtc/RTCStatus.h"

class RZDay;
class RZSharedMemFile;

class RZDaySnapshotWriter {
 public:
  // The day's property list (all its meals and items) in byte form.
  static std::vector<std::uint8_t> DayBytes(const RZDay& day);
  // One record's bytes, header and data; empty for data that is empty or too long for the
  // size field.
  static std::vector<std::uint8_t> Record(std::int32_t position, std::span<const std::uint8_t> data);
  // Appends one record, header and data in one write so that a failed write leaves no
  // half record. Refuses data too long for the size field.
  static RTCStatus WriteRecord(std::int32_t position, std::span<const std::uint8_t> data, RZSharedMemFile& file);
  // Appends the record of the day at its own position.
  static RTCStatus Write(const RZDay& day, RZSharedMemFile& file);
};
