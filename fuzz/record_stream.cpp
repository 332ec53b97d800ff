// Feeds arbitrary bytes to the record-stream reader, as a paste or a drop would. Every
// record it gives must lie inside the input, be of a record kind and hold a sound list
// whose byte form is exactly the record's data; counting, peeking and reading again must
// agree; and the records written again must read back the same.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "clipboard/RZRecordReader.h"
#include "clipboard/RZRecordWriter.h"
#include "fuzz/FuzzRequire.h"
#include "host/rtc/RTCListCodec.h"

namespace {

std::vector<RZRecord> ReadAll(RZRecordReader& reader) {
  std::vector<RZRecord> records;
  RZRecord record;
  while (reader.Next(record)) {
    records.push_back(record);
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  RZRecordReader reader(input);
  const std::vector<RZRecord> records = ReadAll(reader);
  Require(reader.GetStop() != RZRecordReader::Stop::kNone);
  Require(reader.CountRecords() == static_cast<int>(records.size()));
  Require(reader.PeekFirstTag() == (records.empty() ? 0 : records.front().tag));

  std::size_t consumed = 0;
  RZRecordWriter writer;
  for (const RZRecord& record : records) {
    Require(RZRecordReader::IsRecordTag(record.tag));
    consumed += RZRecordReader::kHeaderSize + record.data.size();
    Require(consumed <= size);
    const std::vector<std::uint8_t> encoded = RTCEncodeList(record.list);
    Require(std::vector<std::uint8_t>(record.data.begin(), record.data.end()) == encoded);
    Require(writer.Add(record.tag, record.sourceIndex, record.list).ok());
  }
  Require(writer.GetBytes().size() == consumed);

  RZRecordReader again(writer.GetBytes());
  const std::vector<RZRecord> reread = ReadAll(again);
  Require(again.GetStop() == RZRecordReader::Stop::kEnd);
  Require(reread.size() == records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    Require(reread[i].tag == records[i].tag && reread[i].sourceIndex == records[i].sourceIndex);
    Require(reread[i].list == records[i].list);
  }
  return 0;
}
