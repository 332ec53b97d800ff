#include "plan/RZDaySnapshotWriter.h"

#include <algorithm>
#include <limits>

#include "host/model/RZDay.h"
#include "host/rtc/RTCListCodec.h"
#include "menu/RZSharedMemFile.h"
#include "plan/RZDaySnapshotReader.h"

namespace {

void PutI32(std::uint8_t* p, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> RZDaySnapshotWriter::DayBytes(const RZDay& day) {
  const RTCPropertyList* list = day.GetPropertyList();
  return RTCEncodeList(list != nullptr ? *list : RTCPropertyList());
}

RTCStatus RZDaySnapshotWriter::WriteRecord(std::int32_t position, std::span<const std::uint8_t> data,
                                           RZSharedMemFile& file) {
  if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return RTCStatus::Error("a day's image does not fit a snapshot record");
  }
  std::vector<std::uint8_t> record(RZDaySnapshotReader::kHeaderSize + data.size());
  PutI32(record.data(), static_cast<std::int32_t>(data.size()));
  PutI32(record.data() + 4, position);
  std::copy(data.begin(), data.end(), record.begin() + RZDaySnapshotReader::kHeaderSize);
  if (!file.Write(record.data(), record.size())) return RTCStatus::Error("the day's snapshot could not be written");
  return RTCStatus::OK();
}

RTCStatus RZDaySnapshotWriter::Write(const RZDay& day, RZSharedMemFile& file) {
  return WriteRecord(day.GetPosition(), DayBytes(day), file);
}
