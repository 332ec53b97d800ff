// Feeds arbitrary bytes to the day snapshot reader, as a damaged undo block would. Every
// record it gives must lie inside the input and read back exactly as it was; the reading
// must end with a reason; and the records written again must read back the same, ending
// at the end of the bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/FuzzRequire.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "menu/RZSharedMemFile.h"
#include "plan/RZDaySnapshotReader.h"
#include "plan/RZDaySnapshotWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  RZDaySnapshotReader reader(input);
  const std::vector<RZDayRecord> records = reader.ReadAll();
  Require(reader.GetStop() != RZDaySnapshotReader::Stop::kNone);

  std::size_t consumed = 0;
  RZSharedMemFile file;
  for (const RZDayRecord& record : records) {
    Require(!record.data.empty());
    consumed += RZDaySnapshotReader::kHeaderSize + record.data.size();
    Require(consumed <= size);
    Require(std::vector<std::uint8_t>(input.begin() + static_cast<std::ptrdiff_t>(consumed - record.data.size()),
                                      input.begin() + static_cast<std::ptrdiff_t>(consumed)) == record.data);
    Require(RZDaySnapshotWriter::WriteRecord(record.position, record.data, file).ok());
  }
  Require(file.GetLength() == consumed);

  const AFXGlobalBlock block = file.Detach();
  RZDaySnapshotReader again(block.Get());
  const std::vector<RZDayRecord> reread = again.ReadAll();
  Require(again.GetStop() == RZDaySnapshotReader::Stop::kEnd);
  Require(reread.size() == records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    Require(reread[i].position == records[i].position && reread[i].data == records[i].data);
  }
  return 0;
}
