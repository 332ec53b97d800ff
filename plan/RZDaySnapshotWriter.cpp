/*
 * Encodes a day's property list, puts a header with size and position in front of the bytes, and
 * appends the record to a memory file, reporting failure as a status.
 */
#include "plan/RZDaySnapshotWriter.h"

#include <algorithm>
#include <limits>

#include "host/model/RZDay.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "menu/RZSharedMemFile.h"
#include "plan/RZDaySnapshotReader.h"

std::vector<std::uint8_t> RZDaySnapshotWriter::DayBytes(const RZDay& day) {
  const RTCPropertyList* list = day.GetPropertyList();
  // A day with a null list is encoded as an empty property list.
  return RTCEncodeList(list != nullptr ? *list : RTCPropertyList());
}

std::vector<std::uint8_t> RZDaySnapshotWriter::Record(std::int32_t position, std::span<const std::uint8_t> data) {
  // The limit keeps the size within a signed 32-bit field, so the narrowing cast below loses
  // nothing.
  if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return {};
  std::vector<std::uint8_t> record(RZDaySnapshotReader::kHeaderSize + data.size());
  // A signed number travels as the unsigned number of the same bits.
  RTCEncodeFixed<std::uint32_t>(record.data(), static_cast<std::uint32_t>(data.size()));
  // The position follows the four size bytes; -1 would be stored as 0xFFFFFFFF.
  RTCEncodeFixed<std::uint32_t>(record.data() + 4, static_cast<std::uint32_t>(position));
  std::copy(data.begin(), data.end(), record.begin() + RZDaySnapshotReader::kHeaderSize);
  return record;
}

RTCStatus RZDaySnapshotWriter::WriteRecord(std::int32_t position, std::span<const std::uint8_t> data,
                                           RZSharedMemFile& file) {
  const std::vector<std::uint8_t> record = Record(position, data);
  // A valid record holds at least its header, so empty can only mean refusal, and the file stays
  // untouched.
  if (record.empty()) return RTCStatus::Error("a day's image does not fit a snapshot record");
  if (!file.Write(record.data(), record.size())) return RTCStatus::Error("the day's snapshot could not be written");
  return RTCStatus::OK();
}

RTCStatus RZDaySnapshotWriter::Write(const RZDay& day, RZSharedMemFile& file) {
  return WriteRecord(day.GetPosition(), DayBytes(day), file);
}
